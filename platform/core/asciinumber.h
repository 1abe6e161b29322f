// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <limits>
#include <optional>

// Numbers this program writes into its own files and keys, and the user types as plain
// numbers: the ASCII digits "0" to "9" alone, with no blank, plus sign or other digits.

enum class MinusSign { Refused, Allowed };

inline constexpr qint64 kLargestAsciiNumber = std::numeric_limits<qint64>::max();

// The number the text writes in ASCII digits, leading zeros allowed, if it is no larger than
// `largest`; with MinusSign::Allowed, a minus sign may stand before the digits and the number
// may go down to -largest - 1. Nothing for any other text, the empty one among them.
std::optional<qint64> asciiNumber(
    QStringView text, qint64 largest = kLargestAsciiNumber, MinusSign minus = MinusSign::Refused);
std::optional<qint64> asciiNumber(QByteArrayView text, qint64 largest = kLargestAsciiNumber,
    MinusSign minus = MinusSign::Refused);
