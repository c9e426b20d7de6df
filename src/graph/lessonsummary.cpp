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
QString exerciseTitle(int n, int number)
{
    static std::map<int, QString> titles;
    auto it = titles.find(n);
    if (it == titles.end())
        it = titles.emplace(n, screenTitle(n)).first;
    return it->second.isEmpty() ? LessonSummaryText::tr("Exercise %1").arg(number) : it->second;
}

QString triesText(int tries)
{
    if (tries < 0)
        return QString();
    return tries == 1 ? LessonSummaryText::tr("1 try")
                      : LessonSummaryText::tr("%1 tries").arg(tries);
}

QString resultText(bool passed)
{
    return passed ? LessonSummaryText::tr("passed") : LessonSummaryText::tr("not yet");
}

QString countLine(const LessonSummary &summary)
{
    const auto passed = std::count_if(summary.rows.cbegin(), summary.rows.cend(),
        [](const LessonSummaryRow &row) { return row.passed; });
    return LessonSummaryText::tr("Exercises passed: %1 of %2").arg(passed).arg(summary.rows.size());
}

} // namespace

LessonSummary summariseLesson(const PlotwiseDoc &doc, int lesson)
{
    LessonSummary summary;
    const int first = firstScreenOfLesson(lesson);
    if (first < 0)
        return summary;
    if (factsOfScreen(first).banner)
        summary.heading = screenBanner(first);
    int number = 0;
    for (int n : Progress::exerciseScreens()) {
        if (Progress::lessonOfScreen(n) != lesson)
            continue;
        LessonSummaryRow row;
        row.title = exerciseTitle(n, ++number);
        if (doc.progress()) {
            const ExerciseProgress record = doc.progress()->exercise(n);
            row.passed = record.m_passed;
            row.tries = record.m_tries;
        } else {
            row.passed = doc.screens()[std::size_t(n)].m_completed;
        }
        summary.rows.append(row);
    }
    return summary;
}

QStringList lessonSummaryLines(const LessonSummary &summary)
{
    QStringList lines { summary.heading };
    for (const LessonSummaryRow &row : summary.rows)
        lines << QStringList { row.title, resultText(row.passed), triesText(row.tries) }.join(
            u'\t');
    lines << countLine(summary);
    return lines;
}

void drawLessonSummary(platform::ExactPainter &surface, const LessonSummary &summary, QSize client)
{
    const bool paper = surface.printing();
    // On paper the summary takes the page; on the screen the pane.
    const QSize area = paper ? surface.pageSize() : client;
    const QColor background = paper ? kWhite : kBlack;
    const QColor text = paper ? kBlack : kWhite;
    surface.fillRect(QRect(QPoint(0, 0), area), background);

    const platform::ExactPainter::SavedState saved(surface);
    surface.setFont(createGraphFont(surface));
    const auto drawText = [&](int x, int y, const QString &line, const QColor &color) {
        surface.drawText(QPoint(x, y), Qt::AlignLeft | Qt::AlignTop, line, color, background);
    };

    // Three columns (title, result, tries), a line and a half apart, with
    // two average characters between the columns; a blank line under the
    // heading and above the count.
    const int lineHeight = surface.textSize(QString()).height();
    const int step = lineHeight + lineHeight / 2;
    const int gap = 2 * surface.textSize(QStringLiteral("x")).width();
    int widths[3] = { 0, 0, 0 };
    for (const LessonSummaryRow &row : summary.rows) {
        const QString cells[3] = { row.title, resultText(row.passed), triesText(row.tries) };
        for (int c = 0; c < 3; ++c)
            widths[c] = std::max(widths[c], surface.textSize(cells[c]).width());
    }
    const int blockWidth = std::max({ widths[0] + gap + widths[1] + gap + widths[2],
        surface.textSize(summary.heading).width(), surface.textSize(countLine(summary)).width() });
    const int blockHeight = step * (int(summary.rows.size()) + 4);
    const int left = std::max(lineHeight, (area.width() - blockWidth) / 2);
    int y = std::max(lineHeight, (area.height() - blockHeight) / 2);

    drawText(left, y, summary.heading, paper ? kBlack : kHeadingColor);
    y += 2 * step;
    for (const LessonSummaryRow &row : summary.rows) {
        drawText(left, y, row.title, text);
        drawText(left + widths[0] + gap, y, resultText(row.passed), text);
        drawText(left + widths[0] + gap + widths[1] + gap, y, triesText(row.tries), text);
        y += step;
    }
    y += step;
    drawText(left, y, countLine(summary), text);
}
