// SPDX-License-Identifier: MIT
#include "store/textdecoding.h"

#include <QStringDecoder>

QString fromWindows1252(QByteArrayView bytes)
{
    // Made once a thread: finding the codec by its name costs ten times a short decoding.
    thread_local QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
    return decoder.isValid() ? QString(decoder(bytes)) : QString::fromLatin1(bytes);
}

QString fromUtf8OrWindows1252(QByteArrayView bytes)
{
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : fromWindows1252(bytes);
}
