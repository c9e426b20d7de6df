// SPDX-License-Identifier: MIT
#pragma once
// Reading a printed PDF back, for the printing tests: its page count and size
// (pdfinfo) and its first page as a grey image (pdftoppm, from poppler-utils,
// without antialiasing, so that a black-on-white page gives only the grey
// values 0 and 255).

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace pdfpage {

struct Info
{
    int pages = 0;
    QSizeF pointSize; // the first page's size in points
};

// Runs a poppler tool; the standard output, or an empty string and the reason.
inline QString Run(const QString &tool, const QStringList &arguments, QString *error)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForStarted()) {
        *error = tool + QStringLiteral(" could not be started (install poppler-utils)");
        return {};
    }
    process.waitForFinished(120000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = tool + QStringLiteral(" failed: ")
            + QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

inline Info readInfo(const QString &path, QString *error)
{
    Info info;
    const QString text = Run(QStringLiteral("pdfinfo"), { path }, error);
    const QRegularExpressionMatch pages = QRegularExpression(
        QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                                              .match(text);
    const QRegularExpressionMatch size
        = QRegularExpression(QStringLiteral("^Page size:\\s+([0-9.]+) x ([0-9.]+) pts"),
            QRegularExpression::MultilineOption)
              .match(text);
    if (pages.hasMatch())
        info.pages = pages.captured(1).toInt();
    if (size.hasMatch())
        info.pointSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return info;
}

// The first page at `dpi`, as Format_Grayscale8, or in colour as
// Format_RGB32; a null image and the reason when it cannot be had.
inline QImage rasterise(const QString &path, int dpi, QString *error, bool colour = false)
{
    const QString prefix = path + QStringLiteral(".raster");
    QStringList arguments = { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-aa"),
        QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
        QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
        QStringLiteral("-singlefile"), path, prefix };
    if (!colour)
        arguments.prepend(QStringLiteral("-gray"));
    Run(QStringLiteral("pdftoppm"), arguments, error);
    const QString file = prefix + (colour ? QStringLiteral(".ppm") : QStringLiteral(".pgm"));
    QImage image(file);
    QFile::remove(file);
    if (image.isNull() && error->isEmpty())
        *error = QStringLiteral("pdftoppm wrote no readable page for ") + path;
    return image.convertToFormat(colour ? QImage::Format_RGB32 : QImage::Format_Grayscale8);
}

// The pixels of a colour image that are not a neutral grey (black, white or
// between): those whose channels differ by more than `slack`.
inline qint64 countColoured(const QImage &rgb, int slack = 8)
{
    qint64 n = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            const int lo = std::min({ qRed(p), qGreen(p), qBlue(p) });
            const int hi = std::max({ qRed(p), qGreen(p), qBlue(p) });
            n += hi - lo > slack ? 1 : 0;
        }
    }
    return n;
}

// How many pixels are pure black, pure white and anything else, and the box
// holding the black ones.
struct Ink
{
    qint64 black = 0;
    qint64 white = 0;
    qint64 other = 0;
    QRect inked;
};

inline Ink countInk(const QImage &grey, int darkBelow = 1, int lightFrom = 255)
{
    Ink ink;
    int left = grey.width(), top = grey.height(), right = -1, bottom = -1;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (row[x] < darkBelow) {
                ++ink.black;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            } else if (row[x] >= lightFrom) {
                ++ink.white;
            } else {
                ++ink.other;
            }
        }
    }
    if (right >= 0)
        ink.inked = QRect(QPoint(left, top), QPoint(right, bottom));
    return ink;
}

// The graph's frame on a page: the outermost rows and columns that are dark
// over at least half the inked box (the frame's sides; no text or tick row is
// that long). Null when there is none.
inline QRect findFrame(const QImage &grey, const QRect &inked, int darkBelow = 128)
{
    if (inked.isEmpty())
        return {};
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int y = inked.top(); y <= inked.bottom(); ++y) {
        const uchar *row = grey.constScanLine(y);
        int dark = 0;
        for (int x = inked.left(); x <= inked.right(); ++x)
            dark += row[x] < darkBelow ? 1 : 0;
        if (dark >= inked.width() / 2) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    for (int x = inked.left(); x <= inked.right(); ++x) {
        int dark = 0;
        for (int y = inked.top(); y <= inked.bottom(); ++y)
            dark += grey.constScanLine(y)[x] < darkBelow ? 1 : 0;
        if (dark >= inked.height() / 2) {
            if (left < 0)
                left = x;
            right = x;
        }
    }
    if (top < 0 || left < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace pdfpage
