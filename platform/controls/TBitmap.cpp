#include "TBitmap.h"

#include "platform/core/Exceptions.h"

#include <QFile>
#include <QImageReader>

void TBitmap::LoadFromFile(const ShortString& fileName) {
    const QString path = fileName.toQString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError("Impossible d'ouvrir le fichier « " + fileName.toUtf8() + " »");
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EInOutError("Erreur de lecture du fichier « " + fileName.toUtf8() + " »");
    // Only a Windows bitmap will do: Qt would otherwise take any picture format it knows.
    QImage image;
    if (!content.startsWith("BM") || !image.loadFromData(content, "BMP") || image.isNull())
        throw EInvalidOperation("Le fichier « " + fileName.toUtf8() +
                                " » n'est pas une image bitmap valide");
    // The window system draws a bitmap's pixels as they are: an alpha channel has no effect.
    m_image = image.convertToFormat(QImage::Format_RGB32);
}

TBitmap TBitmap::fromImage(const QImage& image) {
    TBitmap bitmap;
    bitmap.m_image = image;
    return bitmap;
}
