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

QString Translate(const char *text)
{
    return QCoreApplication::translate("OwnDataPage", text);
}

int LineHeight(const platform::CExactPainter &surface, const QFont &font)
{
    return std::max(1, surface.TextSize(font, QStringLiteral("Xg")).height());
}

} // namespace

QString OwnDataPageText(const CWorkspaceSession &session, const QString &dataName)
{
    if (session.FitShown() && session.Report().bFitted)
        return session.ResultsText();
    const TransformedPoints shown = session.Points();
    const qsizetype count = shown.points.Size();
    QString text = count == 1 ? Translate("%1: 1 point").arg(dataName)
                              : Translate("%1: %2 points").arg(dataName).arg(count);
    const QString across = SheetHeading(shown.across);
    const QString up = SheetHeading(shown.up);
    if (!across.isEmpty() || !up.isEmpty()) {
        text += Translate(", %1 against %2")
                    .arg(up.isEmpty() ? QStringLiteral("y") : up,
                        across.isEmpty() ? QStringLiteral("x") : across);
    }
    text += u'.';
    const QString more = session.ResultsText();
    if (!more.isEmpty())
        text += QStringLiteral("\n\n") + more;
    return text;
}

QStringList WrapText(
    const platform::CExactPainter &surface, const QFont &font, const QString &text, int width)
{
    QStringList lines;
    QString body = text;
    while (body.endsWith(u'\n'))
        body.chop(1);
    if (body.isEmpty())
        return lines;
    for (const QString &paragraph : body.split(u'\n')) {
        const QStringList words = paragraph.split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty()) {
            lines.append(QString());
            continue;
        }
        QString line;
        for (const QString &word : words) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (!line.isEmpty() && surface.TextSize(font, longer).width() > width) {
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

void OwnDataPageAxes(const CGraphAxes &pane, CGraphAxes &page)
{
    page.CopyFrom(pane);
    page.RemoveEditBoxes();
}

OwnDataPageLayout LayOutOwnDataPage(
    platform::CExactPainter &surface, const OwnDataPage &page, QSize pageSize)
{
    OwnDataPageLayout layout;
    if (pageSize.isEmpty())
        return layout;
    const QFont font = CreateGraphFont(surface);
    layout.lineHeight = LineHeight(surface, font);
    // The text starts one line below the graph and is indented as far.
    const int gap = layout.lineHeight;
    layout.lines = WrapText(surface, font, page.text, pageSize.width() - 2 * gap);
    const int textHeight = int(layout.lines.size()) * layout.lineHeight;
    const int room = pageSize.height() - textHeight - (layout.lines.isEmpty() ? 0 : gap);
    const int height = surface.Printing() ? std::min(room, pageSize.width() * 3 / 4) : room;
    if (height < kMinimumGraphLines * layout.lineHeight)
        return layout;
    layout.graph = QRect(0, 0, pageSize.width(), height);
    layout.textTopLeft = QPoint(gap, height + gap);
    return layout;
}

bool DrawOwnDataPage(
    platform::CExactPainter &surface, const OwnDataPage &page, QSize pageSize, bool sheet)
{
    if (!surface.IsActive())
        return false;
    const OwnDataPageLayout layout = LayOutOwnDataPage(surface, page, pageSize);
    if (layout.graph.isEmpty())
        return false;
    const bool paper = surface.Printing();
    const QColor background = paper ? kWhite : kBlack;
    if (sheet)
        surface.FillRect(QRect(QPoint(0, 0), pageSize), background);
    CDataSet lines;
    SetOwnLines(lines, page.fitLine, page.studentLine, page.bResidualPlot);
    CGraphAxes axes;
    OwnDataPageAxes(page.axes, axes);
    DrawOwnGraph(surface, axes, page.points, lines, layout.graph.size());
    const platform::CExactPainter::CSavedState saved(surface);
    surface.SetFont(CreateGraphFont(surface));
    const QColor ink = paper ? kBlack : page.axes.m_labelColor;
    QPoint at = layout.textTopLeft;
    for (const QString &line : layout.lines) {
        if (!line.isEmpty())
            surface.DrawText(at, Qt::AlignLeft | Qt::AlignTop, line, ink, background);
        at.ry() += layout.lineHeight;
    }
    return true;
}

namespace {

QImage BlankPicture(QSize size, int dotsPerInch)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.setDotsPerMeterX(qRound(dotsPerInch * kInchesPerMetre));
    image.setDotsPerMeterY(qRound(dotsPerInch * kInchesPerMetre));
    image.fill(Qt::black);
    return image;
}

} // namespace

int OwnDataPictureTextHeight(const OwnDataPage &page, int width, int dotsPerInch)
{
    QImage probe = BlankPicture(QSize(8, 8), dotsPerInch);
    platform::CExactPainter surface(&probe);
    const QFont font = CreateGraphFont(surface);
    const int lineHeight = LineHeight(surface, font);
    const QStringList lines = WrapText(surface, font, page.text, width - 2 * lineHeight);
    return lines.isEmpty() ? 0 : (int(lines.size()) + 1) * lineHeight;
}

int OwnDataPictureMinimumHeight(const OwnDataPage &page, int width, int dotsPerInch)
{
    QImage probe = BlankPicture(QSize(8, 8), dotsPerInch);
    platform::CExactPainter surface(&probe);
    const int lineHeight = LineHeight(surface, CreateGraphFont(surface));
    return OwnDataPictureTextHeight(page, width, dotsPerInch) + kMinimumGraphLines * lineHeight;
}

QImage RenderOwnDataPicture(const OwnDataPage &page, QSize size, int dotsPerInch, int maxSide)
{
    if (size.isEmpty() || size.width() > maxSide || size.height() > maxSide)
        return QImage();
    QImage image = BlankPicture(size, dotsPerInch);
    if (image.isNull())
        return image;
    bool drawn = false;
    {
        platform::CExactPainter surface(&image);
        drawn = DrawOwnDataPage(surface, page, size, false);
    }
    return drawn ? image : QImage();
}
