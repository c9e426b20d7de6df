// SPDX-License-Identifier: MIT
#include "graph/graphdescription.h"

#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "grading/sumofdifferentials.h"
#include "graph/handledrag.h"
#include "graph/lessonsummary.h"
#include "lesson/plotwisedoc.h"
#include "lesson/screentable.h"
#include "platform/format.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <iterator>

namespace {

// The context of this file's texts for translation.
struct GraphDescription
{
    // This gives the struct a static tr() whose context is "GraphDescription". The entries marked
    // in ordinal() name the same context, so the two must stay equal or those words are looked up
    // in vain.
    Q_DECLARE_TR_FUNCTIONS(GraphDescription)
};

// The name of a graph without a title.
QString unnamedGraph()
{
    return GraphDescription::tr("Graph");
}

// Decimals a line's end or a point shows beyond those of the tick values.
constexpr int kExtraDecimals = 2;
// Decimals a spoken handle position shows beyond those of the tick values:
// short enough to hear, fine enough to hear each key step.
constexpr int kSpokenExtraDecimals = 1;

// The text of a tick value, without the padding of its format.
QString tickText(const GraphAxes &axes, bool horizontal, double value)
{
    // A width in the tick format, as in "%5.2f", pads short numbers with spaces; trimming keeps
    // those out of the sentence.
    return axes.tickText(horizontal ? Axis::Horizontal : Axis::Vertical, value).trimmed();
}

QString axisLabel(const QString &label, bool horizontal)
{
    const QString trimmed = label.trimmed();
    // A label of nothing but spaces counts as missing, so the axis sentence and the table's column
    // heading both fall back to the same generic words.
    if (!trimmed.isEmpty())
        return trimmed;
    return horizontal ? GraphDescription::tr("horizontal value")
                      : GraphDescription::tr("vertical value");
}

// The words for a line drawn in `color` as the lesson texts call it, or
// `otherwise` for a colour they never name.
QString lineWord(const QColor &color, const QString &otherwise)
{
    if (color == DataSet::kSavedLineColor)
        return GraphDescription::tr("Red line");
    if (color == DataSet::kCorrectLineColor)
        return GraphDescription::tr("Yellow line");
    return otherwise;
}

// "7 points above the line, 8 below." (with ", 1 on the line" when any lie
// on it exactly); empty for a vertical line or no points shown.
QString sidesText(const GraphAxes &axes, const DataSet &data, bool sayTheLine)
{
    // countLineSides looks at the points without asking whether they are visible, so hidden points
    // must be ruled out here first.
    if (shownPointCount(axes, data) == 0)
        return QString();
    const LineSides sides = countLineSides(data);
    if (sides.above < 0)
        return QString();
    // Each arg() call fills the lowest place number still open, so the calls must stay in the
    // order %1 to %4. With 1 above and 8 below, and the line named, this gives "1 point above the
    // line, 8 below".
    QString text = GraphDescription::tr("%1 %2 above%3, %4 below")
                       .arg(sides.above)
                       .arg(sides.above == 1 ? GraphDescription::tr("point")
                                             : GraphDescription::tr("points"))
                       .arg(sayTheLine ? GraphDescription::tr(" the line") : QString())
                       .arg(sides.below);
    if (sides.on > 0)
        text += GraphDescription::tr(", %1 on the line").arg(sides.on);
    return text + u'.';
}

// "Mean squared residual 8.1." for the student's line; empty when the line is
// vertical.
QString residualText(const DataSet &data)
{
    // A mean of squares cannot be negative, so a negative result is read as "no figure" and the
    // sentence is left out.
    const double value = meanSquaredDifference(data);
    if (value < 0)
        return QString();
    return GraphDescription::tr("Mean squared residual %1.").arg(spokenFigure(value));
}

QString spokenValue(const QString &format, double value)
{
    return axisValueText(format, value, kSpokenExtraDecimals);
}

QString positionText(const GraphAxes &axes, const QPointF &pos)
{
    // Both values go in with one arg() call, which replaces the places in a single pass.
    return QStringLiteral("(%1, %2)")
        .arg(axisValueText(axes.m_xFormat, pos.x()), axisValueText(axes.m_yFormat, pos.y()));
}

// "<what> from (x1, y1) to (x2, y2), slope s."
QString lineText(const GraphAxes &axes, const QString &what, const QLineF &line)
{
    const double dx = line.x2() - line.x1();
    // The run is compared with zero before the division, so a vertical line gets a word instead of
    // an infinite slope. A line from (0, 1) to (4, 9) has a rise of 8 over a run of 4 and reads
    // "slope 2".
    const QString slope = dx == 0.0
        ? GraphDescription::tr("vertical")
        : GraphDescription::tr("slope %1")
              .arg(platform::format(QStringLiteral("%.3g"), (line.y2() - line.y1()) / dx));
    return GraphDescription::tr("%1 from %2 to %3, %4.")
        .arg(what, positionText(axes, line.p1()), positionText(axes, line.p2()), slope);
}

// One axis: its label and the values at its ends as the tick values read,
// or, in the scaling exercises, where the student types them.
QString axisText(const GraphAxes &axes, bool horizontal)
{
    const QString label = axisLabel(horizontal ? axes.m_xLabel : axes.m_yLabel, horizontal);
    const QString axis = horizontal ? GraphDescription::tr("Horizontal axis")
                                    : GraphDescription::tr("Vertical axis");
    // While the axis is being edited, the text gives the number of boxes and returns before the
    // range is read, so the end values are not spoken.
    if (axes.m_editMode) {
        const int boxes = horizontal ? axes.m_xEdits : axes.m_yEdits;
        return GraphDescription::tr("%1: %2, its scale values to be typed into the %3 boxes %4.")
            .arg(axis, label)
            .arg(boxes)
            .arg(horizontal ? GraphDescription::tr("beneath it")
                            : GraphDescription::tr("beside it"));
    }
    const int divisions = horizontal ? axes.m_xDivisions : axes.m_yDivisions;
    const double min = horizontal ? axes.m_xMin : axes.m_yMin;
    // With range 10 from 0 in 4 divisions, the last tick is 4 * 2.5 + 0 = 10. With no divisions
    // the sum falls back to min + range, which avoids a division by zero.
    const double range = horizontal ? axes.m_xRange : axes.m_yRange;
    // The last tick's value as the axis drawing computes it.
    const double max = divisions > 0 ? divisions * (range / divisions) + min : min + range;
    return GraphDescription::tr("%1: %2, from %3 to %4.")
        .arg(axis, label, tickText(axes, horizontal, min), tickText(axes, horizontal, max));
}

// This function has the same name as the struct above. Before "::" only types and namespaces are
// looked up, so GraphDescription::tr still finds the struct, while a plain call finds this
// function. The order in which parts are added is the order in which they are heard.
QString GraphDescription(const GraphAxes &axes, const DataSet &data)
{
    QStringList parts;
    parts << axisText(axes, true) << axisText(axes, false);
    const int points = shownPointCount(axes, data);
    if (points == 0)
        parts << GraphDescription::tr("No points are drawn.");
    else if (points == 1)
        parts << GraphDescription::tr("1 point.");
    else
        parts << GraphDescription::tr("%1 points.").arg(points);
    // The counts follow straight after the student's line because they are measured against that
    // line, not against the correct or saved ones.
    if (data.m_showStudentLine) {
        parts << lineText(axes, GraphDescription::tr("Your line"), data.m_studentLine);
        const QString sides = sidesText(axes, data, true);
        if (!sides.isEmpty())
            parts << sides;
    }
    if (data.m_showCorrectLine)
        parts << lineText(axes,
            lineWord(data.m_correctLineColor, GraphDescription::tr("Correct line")),
            data.m_correctLine);
    if (data.m_showSavedLine)
        parts << lineText(axes, lineWord(data.m_savedLineColor, GraphDescription::tr("Saved line")),
            data.m_savedLine);
    // The hand method's second line, drawn in the saved line's colour.
    if (data.m_showSecondSavedLine)
        parts << lineText(axes,
            data.m_savedLineColor == DataSet::kSavedLineColor
                ? GraphDescription::tr("Second red line")
                : GraphDescription::tr("Second saved line"),
            data.m_secondSavedLine);
    if (data.m_residualPlot)
        parts << GraphDescription::tr("A residual plot: each point is a measured value minus its "
                                      "least-squares line's value, against x; the zero line runs "
                                      "across at 0.");
    // At most one of the two figures is spoken: the sum takes precedence, and the residual is the
    // fallback when a student's line and visible points exist. simplified() turns line breaks in
    // the sum's text into single spaces so that it reads as one sentence.
    if (data.m_showSumOfDifferentials)
        parts << sumOfDifferentialsText(data).simplified() + QLatin1Char('.');
    else if (data.m_showStudentLine && shownPointCount(axes, data) > 0) {
        const QString residual = residualText(data);
        if (!residual.isEmpty())
            parts << residual;
    }
    return parts.join(QLatin1Char(' '));
}

QString ordinal(int n)
{
    // QT_TRANSLATE_NOOP only marks the words for the translation tools and leaves the plain
    // literals in the table; the lookup happens in the tr() call below, at run time.
    static const char *const kOrdinals[] = { QT_TRANSLATE_NOOP("GraphDescription", "first"),
        QT_TRANSLATE_NOOP("GraphDescription", "second"),
        QT_TRANSLATE_NOOP("GraphDescription", "third"),
        QT_TRANSLATE_NOOP("GraphDescription", "fourth"),
        QT_TRANSLATE_NOOP("GraphDescription", "fifth"),
        QT_TRANSLATE_NOOP("GraphDescription", "sixth"),
        QT_TRANSLATE_NOOP("GraphDescription", "seventh"),
        QT_TRANSLATE_NOOP("GraphDescription", "eighth"),
        QT_TRANSLATE_NOOP("GraphDescription", "ninth"),
        QT_TRANSLATE_NOOP("GraphDescription", "tenth"),
        QT_TRANSLATE_NOOP("GraphDescription", "eleventh"),
        QT_TRANSLATE_NOOP("GraphDescription", "twelfth"),
        QT_TRANSLATE_NOOP("GraphDescription", "thirteenth"),
        QT_TRANSLATE_NOOP("GraphDescription", "fourteenth"),
        QT_TRANSLATE_NOOP("GraphDescription", "fifteenth"),
        QT_TRANSLATE_NOOP("GraphDescription", "sixteenth"),
        QT_TRANSLATE_NOOP("GraphDescription", "seventeenth"),
        QT_TRANSLATE_NOOP("GraphDescription", "eighteenth"),
        QT_TRANSLATE_NOOP("GraphDescription", "nineteenth"),
        QT_TRANSLATE_NOOP("GraphDescription", "twentieth") };
    // n counts from 1 and the table from 0, so 1 reads entry 0, "first". The limit comes from the
    // table's own size; 0 or 21 falls through to "number 0" or "number 21".
    if (n >= 1 && n <= int(std::size(kOrdinals)))
        return GraphDescription::tr(kOrdinals[n - 1]);
    return GraphDescription::tr("number %1").arg(n);
}

// The banner's words on a banner screen, else a null string.
QString bannerText(int screen)
{
    // Callers tell a banner screen by isNull(), not isEmpty(), so the difference between a null
    // and an empty string must be kept.
    return screenBanner(screen);
}

// Whether the screen shows a graph: not a banner, not the black pane at the
// end of a lesson, and a screen number from 0 to 54.
bool showsGraph(int screen)
{
    return factsOfScreen(screen).graph;
}

} // namespace

QString spokenFigure(double value)
{
    // From 999.5 up, three significant figures would need an exponent.
    if (std::abs(value) >= 999.5)
        return platform::format(QStringLiteral("%.0f"), value);
    // "%.3g" changes to the exponent form below 0.0001 as well: 0.00005 would come out as "5e-05".
    // Testing the absolute value also makes a tiny negative figure a plain "0".
    if (std::abs(value) < 0.0001)
        return QStringLiteral("0");
    return platform::format(QStringLiteral("%.3g"), value);
}

QString handlePlaceText(int handle, const QString &x, const QString &y, const QString &slope)
{
    // Start is the default, so a number that is neither the end nor the middle handle is also
    // called the start handle; handleAnnouncement checks the range before it calls this.
    QString which = GraphDescription::tr("Start handle");
    if (handle == kEndHandle)
        which = GraphDescription::tr("End handle");
    else if (handle == kMiddleHandle)
        which = GraphDescription::tr("Middle handle");
    const QString place = GraphDescription::tr("%1 at %2, %3.").arg(which, x, y);
    // An empty slope is how the caller says the line is vertical, so a slope that could not be
    // worked out must not be passed as an empty string for another reason.
    if (slope.isEmpty())
        return place + u' ' + GraphDescription::tr("Vertical.");
    return place + u' ' + GraphDescription::tr("Slope %1.").arg(slope);
}

QString graphAccessibleName(const PlotwiseDoc *doc)
{
    if (!doc)
        return unnamedGraph();
    const int screen = doc->currentScreen();
    if (!showsGraph(screen))
        return unnamedGraph();
    // Line breaks and runs of spaces in the title become single spaces, and a title of spaces
    // alone becomes empty and so gives the default name.
    const QString title = doc->graph().m_title.simplified();
    return title.isEmpty() ? unnamedGraph() : title;
}

QString graphAccessibleDescription(const PlotwiseDoc *doc)
{
    if (!doc)
        return GraphDescription::tr("Empty.");
    // The banner and the lesson's end are tested before showsGraph, because both are screens
    // without a graph and would otherwise be described as empty.
    const QString banner = bannerText(doc->currentScreen());
    if (!banner.isNull())
        return banner;
    const ScreenFacts &facts = factsOfScreen(doc->currentScreen());
    if (facts.kind == ScreenKind::LessonEnd) {
        // The lesson's summary, read line by line, each line a sentence (a
        // heading that ends in a question mark keeps it).
        QStringList lines = lessonSummaryLines(summariseLesson(*doc, facts.lesson));
        for (QString &line : lines) {
            // Tabs part the columns of a summary line and are spoken as commas. Empty columns are
            // skipped, so "a", two tabs and "b" give "a, b" without a doubled comma.
            line = line.split(u'\t', Qt::SkipEmptyParts).join(QStringLiteral(", "));
            if (!line.endsWith(u'.') && !line.endsWith(u'?') && !line.endsWith(u'!'))
                line += u'.';
        }
        return lines.join(u' ');
    }
    if (!showsGraph(doc->currentScreen()))
        return GraphDescription::tr("Empty.");
    return GraphDescription(doc->graph(), doc->dataSet());
}

QString axisValueText(const QString &format, double value, int extraDecimals)
{
    // Matches a fixed-point conversion with optional flags and width, and captures its decimals:
    // "%5.2f" gives "2". The pattern is not anchored, so other text may surround the conversion in
    // the format. Being static, it is compiled once.
    static const QRegularExpression kFixed(QStringLiteral("%[-+ #0]*\\d*(?:\\.(\\d+))?[fF]"));
    const QRegularExpressionMatch match = kFixed.match(format);
    QString text;
    if (match.hasMatch()) {
        // A format without a precision, such as "%f", prints six decimals in C, so six is what the
        // ticks show.
        const int shown = match.captured(1).isEmpty() ? 6 : match.captured(1).toInt();
        // Only the precision is taken over from the tick format; flags and width are dropped, so
        // no padding reaches the text. With 2 decimals shown and 2 extra, the format becomes
        // "%.4f".
        text = platform::format(QStringLiteral("%.%1f").arg(shown + extraDecimals), value);
        // Trailing zeros go, down to the decimals the ticks show.
        const int point = text.indexOf(QLatin1Char('.'));
        if (point >= 0 && extraDecimals > 0) {
            // For 1.2 on a "%5.2f" axis the text is "1.2000", and zeros are cut only while more
            // than two decimals remain, which leaves "1.20". The bound keeps the loop from eating
            // decimals the ticks themselves show.
            int end = text.size();
            while (end > point + 1 + shown && text.at(end - 1) == QLatin1Char('0'))
                --end;
            // With no decimals left the point goes too: 270 on a "%2.0f" axis goes from "270.00"
            // to "270." and then to "270".
            if (end == point + 1)
                --end;
            text.truncate(end);
        }
    } else {
        text = platform::format(QStringLiteral("%.4g"), value);
    }
    // A value that rounds to zero reads as zero, without a sign.
    static const QRegularExpression kMinusZero(QStringLiteral("^-0(\\.0*)?$"));
    // On a "%2.0f" axis, -0.001 has become "-0" by now and loses its sign; -0.5 does not match and
    // keeps it.
    if (kMinusZero.match(text).hasMatch())
        text.remove(0, 1);
    return text;
}

int shownPointCount(const GraphAxes &axes, const DataSet &data)
{
    // Markers in the background colour cannot be seen, so they count as none. The counts, the
    // residual and the number of points spoken all depend on this test, which keeps them in
    // agreement.
    if (data.m_points.markerColor == axes.m_backColor)
        return 0;
    return int(data.m_points.points.size());
}

QString axisBoxName(bool horizontal, int index, int count)
{
    const QString axis = horizontal ? GraphDescription::tr("horizontal axis, ")
                                    : GraphDescription::tr("vertical axis, ");
    // A single box must be caught first; its place would be 0, and it would be named as the left
    // or top value.
    if (count <= 1)
        return axis + GraphDescription::tr("only value");
    // Horizontal boxes from the left, vertical ones from the top (the order
    // Tab visits them in).
    const int place = horizontal ? index : count - 1 - index;
    // Vertical boxes are numbered from the bottom but named from the top. Of 5 boxes, index 4 has
    // place 0 and is the top value, index 3 has place 1 and is the second, and index 0 has place 4
    // and is the bottom value.
    if (place == 0)
        return axis
            + (horizontal ? GraphDescription::tr("left value") : GraphDescription::tr("top value"));
    if (place == count - 1)
        return axis
            + (horizontal ? GraphDescription::tr("right value")
                          : GraphDescription::tr("bottom value"));
    return axis + ordinal(place + 1) + GraphDescription::tr(" value");
}

QString axisValueText(const QString &format, double value)
{
    return axisValueText(format, value, kExtraDecimals);
}

LineSides countLineSides(const DataSet &data)
{
    const QLineF &line = data.m_studentLine;
    const double dx = line.x2() - line.x1();
    // No y belongs to a given x on a vertical line, so above and below have no meaning. Callers
    // test for a negative count before they use the figures.
    if (dx == 0.0)
        return { -1, -1, -1 };
    const double slope = (line.y2() - line.y1()) / dx;
    LineSides sides;
    for (int i = 0; i < data.m_points.points.size(); ++i) {
        const QPointF &point = data.m_points.points[i];
        // The line's height at the point's x. For a line from (0, 0) to (10, 20) the slope is 2,
        // so at x = 3 the height is 6 and the point (3, 7) lies above. The comparisons below allow
        // no tolerance: "on" needs exact equality.
        const double onLine = line.y1() + slope * (point.x() - line.x1());
        if (point.y() > onLine)
            ++sides.above;
        else if (point.y() < onLine)
            ++sides.below;
        else
            ++sides.on;
    }
    return sides;
}

QString handleAnnouncement(const PlotwiseDoc *doc, int handle)
{
    if (!doc || handle < 0 || handle >= kHandleCount)
        return QString();
    const GraphAxes &axes = doc->graph();
    const DataSet &data = doc->dataSet();
    const QLineF &line = data.m_studentLine;
    // The start is the default, and the middle handle's place is worked out from the two ends: (2,
    // 4) and (8, 10) give (5, 7).
    QPointF at = line.p1();
    if (handle == kEndHandle)
        at = line.p2();
    else if (handle == kMiddleHandle)
        at = QPointF((line.x1() + line.x2()) / 2, (line.y1() + line.y2()) / 2);
    const double dx = line.x2() - line.x1();
    QStringList parts;
    // Position and slope come from the same line in the document, so the sentence cannot mix an
    // old place with a new slope. A vertical line passes an empty slope, which handlePlaceText
    // speaks as "Vertical."
    parts << handlePlaceText(handle, spokenValue(axes.m_xFormat, at.x()),
        spokenValue(axes.m_yFormat, at.y()),
        dx == 0.0 ? QString() : spokenFigure((line.y2() - line.y1()) / dx));
    if (shownPointCount(axes, data) > 0) {
        // Here the words "the line" are left out, since the sentence before has just given the
        // handle and slope of that line. For a vertical line the text is empty and nothing is
        // added.
        const QString sides = sidesText(axes, data, false);
        if (!sides.isEmpty())
            parts << sides;
        const QString residual = residualText(data);
        if (!residual.isEmpty())
            parts << residual;
    }
    return parts.join(u' ');
}

QString screenAnnouncement(const PlotwiseDoc *doc, const QString &screenText)
{
    QStringList parts;
    // The title is the text's first line; the first sentence follows it.
    const QString text = screenText.trimmed();
    // The text was trimmed first, so blank lines at its start cannot be taken for the title.
    // Without a line break the whole text is the title and no sentence follows.
    const qsizetype lineEnd = text.indexOf(u'\n');
    QString title = (lineEnd < 0 ? text : text.left(lineEnd)).simplified();
    const QString rest = lineEnd < 0 ? QString() : text.mid(lineEnd + 1).simplified();
    // The mark must be followed by a space or the end of the text, so the point in a number does
    // not end the sentence: "Weigh 3.5 g. Then plot it." is cut after "g.".
    static const QRegularExpression kSentenceEnd(QStringLiteral("[.!?](?=\\s|$)"));
    if (!title.isEmpty()) {
        // A title that already ends in punctuation, such as a question mark or colon, gets no full
        // stop. back() needs a string that is not empty, which the test above ensures.
        if (!title.back().isPunct())
            title += u'.';
        parts << title;
    }
    if (!rest.isEmpty()) {
        // rest has had its line breaks removed, so a sentence that runs over several lines is
        // found whole. If no end is found, all of the rest is spoken.
        const QRegularExpressionMatch end = kSentenceEnd.match(rest);
        parts << (end.hasMatch() ? rest.left(end.capturedEnd()) : rest);
    }
    // Without a document only the screen's own text is spoken, and nothing is said of the graph
    // pane.
    if (doc) {
        const QString banner = bannerText(doc->currentScreen());
        if (!banner.isNull())
            parts << GraphDescription::tr("The graph pane shows %1.").arg(banner);
        else if (showsGraph(doc->currentScreen()))
            parts
                << GraphDescription::tr("The graph has changed: %1.").arg(graphAccessibleName(doc));
        else
            parts << GraphDescription::tr("The graph pane is empty.");
    }
    return parts.join(u' ');
}

QString pointsTableName()
{
    return GraphDescription::tr("Points");
}

QString pointsTableDescription(int rows)
{
    if (rows <= 0)
        return GraphDescription::tr("No points are drawn.");
    // The inner text is filled in before it is handed to the outer one, so 5 rows give "The 5
    // points drawn on the graph" and one row gives "The point drawn on the graph".
    return GraphDescription::tr("The %1 drawn on the graph, each with its horizontal and "
                                "vertical value.")
        .arg(rows == 1 ? GraphDescription::tr("point")
                       : GraphDescription::tr("%1 points").arg(rows));
}

QString pointsColumnName(const GraphAxes &axes, int column)
{
    // Only column 0 is horizontal; any other number is treated as the vertical column, as in
    // pointCellName.
    const bool horizontal = column == 0;
    return axisLabel(horizontal ? axes.m_xLabel : axes.m_yLabel, horizontal);
}

QString pointsRowName(int row)
{
    return GraphDescription::tr("point %1").arg(row + 1);
}

QString pointCellName(const GraphAxes &axes, const QPointF &point, int column)
{
    // Each column uses its own axis's tick format, so a cell reads with the same decimals as the
    // line ends in the graph's description.
    return column == 0 ? axisValueText(axes.m_xFormat, point.x())
                       : axisValueText(axes.m_yFormat, point.y());
}

QString pointCellDescription(int row, const QString &columnName)
{
    // Rows count from 0 but are spoken from 1. The column name goes in last, so a percent sign and
    // digit within an axis label are not taken for a place still to be filled.
    return GraphDescription::tr("point %1, %2").arg(row + 1).arg(columnName);
}
