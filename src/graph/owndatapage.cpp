// SPDX-License-Identifier: MIT
#include "graph/owndatapage.h"

#include "exercise/columntransform.h"
#include "exercise/dataset.h"
#include "graph/graphgeometry.h"
#include "graph/owndatadrawing.h"
#include "platform/exactpainter.h"
#include "session/workspacesession.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr QColor kBlack = QColor(0, 0, 0);
constexpr QColor kWhite = QColor(255, 255, 255);
// Inches per metre, for an image's resolution in dots per metre.
constexpr double kInchesPerMetre = 100.0 / 2.54;
// The graph's least height, in lines of the text: below it the axes'
// labels and ticks would leave no plot.
constexpr int kMinimumGraphLines = 8;

QString translate(const char *text)
{
    return QCoreApplication::translate("OwnDataPage", text);
}

// Measured on the surface itself, so the height is in that surface's own pixels. It is at least 1,
// because the layout rejects a graph below a multiple of it: at 0, a page with no height left
// would pass.
int lineHeight(const platform::ExactPainter &surface, const QFont &font)
{
    return std::max(1, surface.textSize(font, QStringLiteral("Xg")).height());
}

} // namespace

QString ownDataPageText(const WorkspaceSession &session, const QString &dataName)
{
    // A fit that is asked for but could not be made falls through to the point count, and the
    // session's text then follows as a second paragraph.
    if (session.isFitShown() && session.fitReport().fitted)
        return session.resultsText();
    const TransformedPoints shown = session.points();
    const qsizetype count = shown.points.size();
    QString text = count == 1 ? translate("%1: 1 point").arg(dataName)
                              : translate("%1: %2 points").arg(dataName).arg(count);
    const QString across = sheetHeading(shown.across);
    const QString up = sheetHeading(shown.up);
    // One missing heading is replaced by the plain letter, and two missing ones drop the phrase.
    // With "t" across and nothing up, the text gains ", y against t".
    if (!across.isEmpty() || !up.isEmpty()) {
        text += translate(", %1 against %2")
                    .arg(up.isEmpty() ? QStringLiteral("y") : up,
                        across.isEmpty() ? QStringLiteral("x") : across);
    }
    text += u'.';
    const QString more = session.resultsText();
    if (!more.isEmpty())
        text += QStringLiteral("\n\n") + more;
    return text;
}

QStringList wrapText(
    const platform::ExactPainter &surface, const QFont &font, const QString &text, int width)
{
    QStringList lines;
    QString body = text;
    // Line breaks at the end would become empty lines and take height from the graph; those inside
    // the text are kept.
    while (body.endsWith(u'\n'))
        body.chop(1);
    if (body.isEmpty())
        return lines;
    for (const QString &paragraph : body.split(u'\n')) {
        // Runs of spaces count as one break, so indentation and double spaces do not survive the
        // wrapping.
        const QStringList words = paragraph.split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty()) {
            lines.append(QString());
            continue;
        }
        QString line;
        for (const QString &word : words) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            // The whole candidate line is measured, not the sum of its words. An empty line takes
            // its first word whatever the width, so the loop gets past a word that is too long,
            // and even a negative width gives one word per line.
            if (!line.isEmpty() && surface.textSize(font, longer).width() > width) {
                lines.append(line);
                line = word;
            } else {
                line = longer;
            }
        }
        lines.append(line);
    }
    return lines;
}

void ownDataPageAxes(const GraphAxes &pane, GraphAxes &page)
{
    page.copyFrom(pane);
    // Done after the copy, so that the boxes leave the page's axes only; the pane keeps its own.
    page.removeEditBoxes();
}

OwnDataPageLayout layOutOwnDataPage(
    platform::ExactPainter &surface, const OwnDataPage &page, QSize pageSize)
{
    OwnDataPageLayout layout;
    if (pageSize.isEmpty())
        return layout;
    const QFont font = createGraphFont(surface);
    layout.lineHeight = lineHeight(surface, font);
    // The text starts one line below the graph and is indented as far.
    const int gap = layout.lineHeight;
    layout.lines = wrapText(surface, font, page.text, pageSize.width() - 2 * gap);
    const int textHeight = int(layout.lines.size()) * layout.lineHeight;
    // The gap is counted only when there is text. With a page of 4000 by 6000, lines of 100 and 10
    // lines of text, the room is 6000 - 1000 - 100 = 4900; paper then takes min(4900, 3000) = 3000
    // and starts the text at 3100, a picture takes all 4900.
    const int room = pageSize.height() - textHeight - (layout.lines.isEmpty() ? 0 : gap);
    const int height = surface.printing() ? std::min(room, pageSize.width() * 3 / 4) : room;
    // The room is negative when the text is taller than the page, which this catches too. The
    // graph stays empty, and that is what callers must test: the lines are already filled in.
    if (height < kMinimumGraphLines * layout.lineHeight)
        return layout;
    layout.graph = QRect(0, 0, pageSize.width(), height);
    layout.textTopLeft = QPoint(gap, height + gap);
    return layout;
}

bool drawOwnDataPage(
    platform::ExactPainter &surface, const OwnDataPage &page, QSize pageSize, bool sheet)
{
    if (!surface.isActive())
        return false;
    // Laid out before the first stroke, so that a page without room is refused with the surface
    // untouched.
    const OwnDataPageLayout layout = layOutOwnDataPage(surface, page, pageSize);
    if (layout.graph.isEmpty())
        return false;
    const bool paper = surface.printing();
    const QColor background = paper ? kWhite : kBlack;
    if (sheet)
        surface.fillRect(QRect(QPoint(0, 0), pageSize), background);
    DataSet lines;
    setOwnLines(lines, page.fitLine, page.studentLine, page.residualPlot);
    GraphAxes axes;
    ownDataPageAxes(page.axes, axes);
    // Only the size is passed on, which works because the layout puts the graph at the surface's
    // origin.
    drawOwnGraph(surface, axes, page.points, lines, layout.graph.size());
    const platform::ExactPainter::SavedState saved(surface);
    surface.setFont(createGraphFont(surface));
    const QColor ink = paper ? kBlack : page.axes.m_labelColor;
    QPoint at = layout.textTopLeft;
    for (const QString &line : layout.lines) {
        if (!line.isEmpty())
            surface.drawText(at, Qt::AlignLeft | Qt::AlignTop, line, ink, background);
        at.ry() += layout.lineHeight;
    }
    return true;
}

namespace {

QImage blankPicture(QSize size, int dotsPerInch)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.setDotsPerMeterX(qRound(dotsPerInch * kInchesPerMetre));
    image.setDotsPerMeterY(qRound(dotsPerInch * kInchesPerMetre));
    // A new QImage holds undefined pixels. Black is also the background of a picture's page, so no
    // sheet has to be filled later.
    image.fill(Qt::black);
    return image;
}

} // namespace

// Wraps with the same margins as layOutOwnDataPage and counts the gap as one more line: 5 lines of
// 16 pixels take 96. The two must change together. The small probe picture is only measured on,
// never drawn on.
int ownDataPictureTextHeight(const OwnDataPage &page, int width, int dotsPerInch)
{
    QImage probe = blankPicture(QSize(8, 8), dotsPerInch);
    platform::ExactPainter surface(&probe);
    const QFont font = createGraphFont(surface);
    const int lineHeight = ::lineHeight(surface, font);
    const QStringList lines = wrapText(surface, font, page.text, width - 2 * lineHeight);
    return lines.isEmpty() ? 0 : (int(lines.size()) + 1) * lineHeight;
}

int ownDataPictureMinimumHeight(const OwnDataPage &page, int width, int dotsPerInch)
{
    QImage probe = blankPicture(QSize(8, 8), dotsPerInch);
    platform::ExactPainter surface(&probe);
    const int lineHeight = ::lineHeight(surface, createGraphFont(surface));
    // Exactly the least height the layout accepts on a picture: with 96 pixels of text and lines
    // of 16, 96 + 128 = 224 leaves the graph its 128.
    return ownDataPictureTextHeight(page, width, dotsPerInch) + kMinimumGraphLines * lineHeight;
}

QImage renderOwnDataPicture(const OwnDataPage &page, QSize size, int dotsPerInch, int maxSide)
{
    // Checked before the picture is allocated, so an oversized request costs no memory.
    if (size.isEmpty() || size.width() > maxSide || size.height() > maxSide)
        return QImage();
    QImage image = blankPicture(size, dotsPerInch);
    if (image.isNull())
        return image;
    // The inner block ends the painter before the image is handed out.
    bool drawn = false;
    {
        platform::ExactPainter surface(&image);
        drawn = drawOwnDataPage(surface, page, size, false);
    }
    return drawn ? image : QImage();
}
