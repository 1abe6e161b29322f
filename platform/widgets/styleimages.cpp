// SPDX-License-Identifier: MIT
#include "platform/widgets/styleimages.h"

#include <QBuffer>
#include <QFile>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QtPlugin>

namespace {

bool isStyleImage(QIODevice *device)
{
    // The cast gives null for a device that is no QFile, such as the buffer in read(), so that
    // buffer is not claimed a second time.
    const auto *file = qobject_cast<const QFile *>(device);
    return file && file->fileName().startsWith(u":/qt-project.org/styles/");
}

class StyleImageHandler : public QImageIOHandler
{
public:
    bool canRead() const override { return isStyleImage(device()); }

    bool read(QImage *image) override
    {
        // From a buffer, not the file, so that the reader takes its own PNG reader rather
        // than coming back here.
        QByteArray data = device()->readAll();
        // The buffer only points at the data, which therefore has to be declared first and outlive
        // it.
        QBuffer buffer(&data);
        QImageReader reader(&buffer, "png");
        // Holds the reader to the format named above instead of letting it try others by content.
        reader.setAutoDetectImageFormat(false);
        return reader.read(image);
    }
};

} // namespace

class StyleImagePlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "styleimages.json")

public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override
    {
        // An empty format, which Qt passes when it goes by content alone, gets no capability; both
        // the name and the place must match.
        return format == "png" && isStyleImage(device) ? CanRead : Capabilities();
    }

    QImageIOHandler *create(QIODevice *device, const QByteArray &format) const override
    {
        // The caller owns the handler; the device stays the caller's as well.
        auto *handler = new StyleImageHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

// Defined by moc for a plugin built in (QT_STATICPLUGIN).
const QStaticPlugin qt_static_plugin_StyleImagePlugin();

void registerStyleImageReader()
{
    // A local static is initialised once, even with several threads calling, so the plugin is
    // added to Qt's list a single time.
    static const bool registered = [] {
        qRegisterStaticPluginFunction(qt_static_plugin_StyleImagePlugin());
        return true;
    }();
    Q_UNUSED(registered);
}

#include "styleimages.moc"
