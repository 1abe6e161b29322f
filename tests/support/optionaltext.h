// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTest>

#include <optional>

// How a test failure shows a stored text that may be missing.
namespace QTest {
template<> inline char *toString(const std::optional<QString> &text)
{
    return text ? QTest::toString(u'"' + *text + u'"') : qstrdup("<no value>");
}
} // namespace QTest
