// SPDX-License-Identifier: MIT
#include "graph/lessonsummary.h"

#include "graph/graphgeometry.h"
#include "lesson/plotwisedoc.h"
#include "lesson/progress.h"
#include "lesson/screenloader.h"
#include "lesson/screentable.h"
#include "platform/drawsurface.h"

#include <algorithm>
#include <map>

namespace {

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
    return it->second.isEmpty() ? QStringLiteral("Exercise %1").arg(number) : it->second;
}

QString TriesText(int nTries)
{
    if (nTries < 0)
        return QString();
    return QStringLiteral("%1 %2").arg(nTries).arg(
        nTries == 1 ? QStringLiteral("try") : QStringLiteral("tries"));
}

QString ResultText(bool bPassed)
{
    return bPassed ? QStringLiteral("passed") : QStringLiteral("not yet");
}

QString CountLine(const LessonSummary &summary)
{
    const auto passed = std::count_if(summary.rows.cbegin(), summary.rows.cend(),
        [](const LessonSummaryRow &row) { return row.bPassed; });
    return QStringLiteral("Exercises passed: %1 of %2").arg(passed).arg(summary.rows.size());
}

} // namespace

LessonSummary SummariseLesson(const CPlotwiseDoc &doc, int nLesson)
{
    LessonSummary summary;
    const int first = FirstScreenOfLesson(nLesson);
    if (first < 0)
        return summary;
    if (const char16_t *banner = Screen(first).banner)
        summary.strHeading = QString::fromUtf16(banner);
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

void DrawLessonSummary(platform::DrawSurface &surface, const LessonSummary &summary, QSize client)
{
    const bool paper = surface.IsPrinting();
    // On paper the summary takes the page; on the screen the pane.
    const QSize area = paper
        ? QSize(surface.GetDeviceCaps(platform::HORZRES), surface.GetDeviceCaps(platform::VERTRES))
        : client;
    const QColor background = paper ? kWhite : kBlack;
    const QColor text = paper ? kBlack : kWhite;
    surface.FillSolidRect(0, 0, area.width(), area.height(), background);

    const std::unique_ptr<platform::Font> font = CreateGraphFont(surface, 0);
    const platform::Font previousFont = surface.SelectFont(*font);
    const QColor previousText = surface.SetTextColor(text);
    const QColor previousBackground = surface.SetBkColor(background);
    const int previousAlign = surface.SetTextAlign(platform::TA_LEFT | platform::TA_TOP);

    // Three columns (title, result, tries), a line and a half apart, with
    // two average characters between the columns; a blank line under the
    // heading and above the count.
    const int lineHeight = surface.GetTextExtent(QString()).height();
    const int step = lineHeight + lineHeight / 2;
    const int gap = 2 * surface.GetTextExtent(QStringLiteral("x")).width();
    int widths[3] = { 0, 0, 0 };
    for (const LessonSummaryRow &row : summary.rows) {
        const QString cells[3] = { row.strTitle, ResultText(row.bPassed), TriesText(row.nTries) };
        for (int c = 0; c < 3; ++c)
            widths[c] = std::max(widths[c], surface.GetTextExtent(cells[c]).width());
    }
    const int blockWidth = std::max({ widths[0] + gap + widths[1] + gap + widths[2],
        surface.GetTextExtent(summary.strHeading).width(),
        surface.GetTextExtent(CountLine(summary)).width() });
    const int blockHeight = step * (int(summary.rows.size()) + 4);
    const int left = std::max(lineHeight, (area.width() - blockWidth) / 2);
    int y = std::max(lineHeight, (area.height() - blockHeight) / 2);

    surface.SetTextColor(paper ? kBlack : kHeadingColor);
    surface.TextOut(left, y, summary.strHeading);
    surface.SetTextColor(text);
    y += 2 * step;
    for (const LessonSummaryRow &row : summary.rows) {
        surface.TextOut(left, y, row.strTitle);
        surface.TextOut(left + widths[0] + gap, y, ResultText(row.bPassed));
        surface.TextOut(left + widths[0] + gap + widths[1] + gap, y, TriesText(row.nTries));
        y += step;
    }
    y += step;
    surface.TextOut(left, y, CountLine(summary));

    surface.SetTextAlign(previousAlign);
    surface.SetBkColor(previousBackground);
    surface.SetTextColor(previousText);
    surface.SelectFont(previousFont);
}
