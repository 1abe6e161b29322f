// SPDX-License-Identifier: MIT
#include "platform/widgets/styleimages.h"

#include <QApplication>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QTest>

namespace {

const QString kFrameImage
    = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");

// The image-format plugins this process has loaded, from its memory map.
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return { QStringLiteral("(no /proc/self/maps)") };
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/"))
            plugins.append(QString::fromUtf8(line.mid(line.lastIndexOf(' ') + 1)));
    }
    plugins.removeDuplicates();
    return plugins;
}

} // namespace

// The reader for Qt's style images. The cases run in this order: the first needs a process
// that has not loaded any image-format plugin yet, the second loads them.
class StyleImagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QFile::exists(kFrameImage));
        registerStyleImageReader();
        registerStyleImageReader(); // a second call changes nothing
    }

    void drawingAGroupBoxLoadsNoImagePlugin()
    {
        QGroupBox frame(QStringLiteral("Upcoming Events"));
        frame.resize(300, 120);
        const QImage drawn = frame.grab().toImage();
        QVERIFY(!drawn.isNull());
        QCOMPARE(loadedImagePlugins(), QStringList());
    }

    void readsTheImageQtsOwnReaderReads()
    {
        QImageReader viaStyleReader(kFrameImage);
        const QImage image = viaStyleReader.read();
        QVERIFY(!image.isNull());

        QImageReader fromContent(kFrameImage);
        fromContent.setDecideFormatFromContent(true);
        const QImage expected = fromContent.read();
        QVERIFY(!expected.isNull());
        QCOMPARE(image.format(), expected.format());
        QCOMPARE(image.colorSpace(), expected.colorSpace());
        QCOMPARE(image, expected);
    }

    void otherFilesAreReadAsBefore()
    {
        // A PNG outside the style resources still goes to whichever reader took it before.
        const QString path = QDir::temp().filePath(QStringLiteral("kelvara-styleimages.png"));
        QImage square(4, 4, QImage::Format_ARGB32);
        square.fill(Qt::red);
        QVERIFY(square.save(path, "png"));
        const QImage read(path);
        QFile::remove(path);
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), square);
    }
};

QTEST_MAIN(StyleImagesTest)
#include "tst_styleimages.moc"
