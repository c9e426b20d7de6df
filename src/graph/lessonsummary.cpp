// SPDX-License-Identifier: MIT
#include "graph/lessonsummary.h"

#include "graph/graphgeometry.h"
#include "lesson/plotwisedoc.h"
#include "lesson/progress.h"
#include "lesson/screenloader.h"
#include "lesson/screentable.h"
#include "platform/exactpainter.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>

namespace {

// The context of the summary's texts for translation.
struct LessonSummaryText
{
    Q_DECLARE_TR_FUNCTIONS(LessonSummaryText)
};

constexpr QColor kBlack = QColor(0, 0, 0);
constexpr QColor kWhite = QColor(255, 255, 255);
constexpr QColor kHeadingColor = QColor(0, 255, 0); // the banners' green

// Screen files do not change while the program runs: each heading is read
// once.
QString ExerciseTitle(int n, int number)
{
    static std::map<int, QString> titles;
    auto it = titles.find(n);
    if (it == titles.end())
        it = titles.emplace(n, ScreenTitle(n)).first;
    return it->second.isEmpty() ? LessonSummaryText::tr("Exercise %1").arg(number) : it->second;
}

QString TriesText(int nTries)
{
    if (nTries < 0)
        return QString();
    return nTries == 1 ? LessonSummaryText::tr("1 try")
                       : LessonSummaryText::tr("%1 tries").arg(nTries);
}

QString ResultText(bool bPassed)
{
    return bPassed ? LessonSummaryText::tr("passed") : LessonSummaryText::tr("not yet");
}

QString CountLine(const LessonSummary &summary)
{
    const auto passed = std::count_if(summary.rows.cbegin(), summary.rows.cend(),
        [](const LessonSummaryRow &row) { return row.bPassed; });
    return LessonSummaryText::tr("Exercises passed: %1 of %2").arg(passed).arg(summary.rows.size());
}

} // namespace

LessonSummary SummariseLesson(const CPlotwiseDoc &doc, int nLesson)
{
    LessonSummary summary;
    const int first = FirstScreenOfLesson(nLesson);
    if (first < 0)
        return summary;
    if (Screen(first).banner)
        summary.strHeading = ScreenBanner(first);
    int number = 0;
    for (int n : CProgress::ExerciseScreens()) {
        if (CProgress::LessonOfScreen(n) != nLesson)
            continue;
        LessonSummaryRow row;
        row.strTitle = ExerciseTitle(n, ++number);
        if (doc.m_pProgress) {
            const ExerciseProgress record = doc.m_pProgress->Exercise(n);
            row.bPassed = record.m_bPassed != 0;
            row.nTries = record.m_nTries;
        } else {
            row.bPassed = doc.m_screens[std::size_t(n)].m_bCompleted != 0;
        }
        summary.rows.append(row);
    }
    return summary;
}

QStringList LessonSummaryLines(const LessonSummary &summary)
{
    QStringList lines { summary.strHeading };
    for (const LessonSummaryRow &row : summary.rows)
        lines << QStringList { row.strTitle, ResultText(row.bPassed), TriesText(row.nTries) }.join(
            u'\t');
    lines << CountLine(summary);
    return lines;
}

void DrawLessonSummary(platform::CExactPainter &surface, const LessonSummary &summary, QSize client)
{
    const bool paper = surface.Printing();
    // On paper the summary takes the page; on the screen the pane.
    const QSize area = paper ? surface.PageSize() : client;
    const QColor background = paper ? kWhite : kBlack;
    const QColor text = paper ? kBlack : kWhite;
    surface.FillRect(QRect(QPoint(0, 0), area), background);

    const platform::CExactPainter::CSavedState saved(surface);
    surface.SetFont(CreateGraphFont(surface));
    const auto drawText = [&](int x, int y, const QString &line, const QColor &color) {
        surface.DrawText(QPoint(x, y), Qt::AlignLeft | Qt::AlignTop, line, color, background);
    };

    // Three columns (title, result, tries), a line and a half apart, with
    // two average characters between the columns; a blank line under the
    // heading and above the count.
    const int lineHeight = surface.TextSize(QString()).height();
    const int step = lineHeight + lineHeight / 2;
    const int gap = 2 * surface.TextSize(QStringLiteral("x")).width();
    int widths[3] = { 0, 0, 0 };
    for (const LessonSummaryRow &row : summary.rows) {
        const QString cells[3] = { row.strTitle, ResultText(row.bPassed), TriesText(row.nTries) };
        for (int c = 0; c < 3; ++c)
            widths[c] = std::max(widths[c], surface.TextSize(cells[c]).width());
    }
    const int blockWidth = std::max({ widths[0] + gap + widths[1] + gap + widths[2],
        surface.TextSize(summary.strHeading).width(),
        surface.TextSize(CountLine(summary)).width() });
    const int blockHeight = step * (int(summary.rows.size()) + 4);
    const int left = std::max(lineHeight, (area.width() - blockWidth) / 2);
    int y = std::max(lineHeight, (area.height() - blockHeight) / 2);

    drawText(left, y, summary.strHeading, paper ? kBlack : kHeadingColor);
    y += 2 * step;
    for (const LessonSummaryRow &row : summary.rows) {
        drawText(left, y, row.strTitle, text);
        drawText(left + widths[0] + gap, y, ResultText(row.bPassed), text);
        drawText(left + widths[0] + gap + widths[1] + gap, y, TriesText(row.nTries), text);
        y += step;
    }
    y += step;
    drawText(left, y, CountLine(summary), text);
}
