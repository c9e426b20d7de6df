// SPDX-License-Identifier: MIT
#include "grading/feedback.h"

#include "lesson/screentable.h"
#include "lesson/student.h"
#include "platform/format.h"
#include "platform/strtod.h"

namespace {

// A text that would be a number with a decimal point in place of its comma
// ("3,0", as many countries write it) gets a paragraph that says how to write
// it; any other text gets nothing.
QString DecimalCommaHint(const QString &strBoxText)
{
    if (strBoxText.count(u',') != 1)
        return QString();
    QString strPointed = strBoxText.trimmed();
    strPointed.replace(u',', u'.');
    qsizetype end = 0;
    bool bOverflow = false;
    platform::StrToD(strPointed, &end, &bOverflow);
    if (end != strPointed.size() || bOverflow)
        return QString();
    return QStringLiteral("Write a decimal point, not a comma: type ") + strPointed
        + QStringLiteral(" for ") + strBoxText.trimmed() + QStringLiteral(".\n\n");
}

// Where the box with index nIndex sits: the boxes count from the one in the
// lower left corner of the graph, upwards on the vertical axis and to the
// right on the horizontal one.
QString NotANumberText(bool bVertical, const QString &strBoxText, int nIndex)
{
    const QString strAxis = bVertical ? QStringLiteral("vertical") : QStringLiteral("horizontal");
    QString strWhere;
    if (nIndex == 0) {
        strWhere = QStringLiteral("in the lower left corner of the graph");
    } else {
        strWhere = platform::Format(QStringLiteral("%d "), nIndex)
            + (nIndex == 1 ? QStringLiteral("place ") : QStringLiteral("places "))
            + (bVertical ? QStringLiteral("above") : QStringLiteral("to the right of"))
            + QStringLiteral(" the lower left corner of the graph");
    }
    return QStringLiteral("The text \"") + strBoxText + QStringLiteral("\" you entered in the ")
        + strAxis + QStringLiteral(" axis box ") + strWhere
        + QStringLiteral(" does not represent a number.\n\n") + DecimalCommaHint(strBoxText)
        + QStringLiteral("Delete this text and type in a valid number.");
}

QString RangeText(
    int nScreen, const QString &strAxis, const QString &strTail, const QList<double> &values)
{
    const double last = values.value(0);
    const double first = values.value(1);
    const QString strFormat = Screen(nScreen).check == CheckKind::Exponent
        ? QStringLiteral("%.e - %.e = %.e\n\n")
        : QStringLiteral("%.1f - %.1f = %.1f\n\n");
    return QStringLiteral("The ") + strAxis + QStringLiteral(" axis range\n\n")
        + platform::Format(strFormat, last, first, last - first) + strTail;
}

QString MissesDataTail(const QString &strAxis)
{
    return QStringLiteral("does not include all of the data points.\n\nTake another look at the "
                          "data points and find a range that includes all of the data values. "
                          "Delete the ")
        + strAxis + QStringLiteral(" axis scaling values and type in a valid set.");
}

QString TooLargeTail(const QString &strAxis)
{
    return QStringLiteral("is too large for the given data points.\n\nTake another look at the "
                          "data points and find a range that more closely matches these values. "
                          "Delete the ")
        + strAxis + QStringLiteral(" axis scaling values and type in a valid set.");
}

QString UnevenText(const QString &strAxis, const QList<double> &values, int nCount)
{
    QString text = QStringLiteral("The scaling of the ") + strAxis
        + QStringLiteral(" axis is not uniform. The intervals are\n\n");
    const int n = qMin(nCount, static_cast<int>(values.size()));
    for (int i = 0; i + 1 < n; ++i) {
        text += platform::Format(QStringLiteral("\t%.1f - %.1f = %.1f\n"), values[i + 1], values[i],
            values[i + 1] - values[i]);
    }
    return text + QStringLiteral("\nDelete the ") + strAxis
        + QStringLiteral(" axis scaling values and type in a valid set.");
}

} // namespace

QString FeedbackText(int nScreen, const QList<double> &values, ResultCode nCode, int nExtra,
    const QString &strBoxText)
{
    const QString kVertical = QStringLiteral("vertical");
    const QString kHorizontal = QStringLiteral("horizontal");
    switch (nCode) {
    case ResultCode::YNotNumber:
        return NotANumberText(true, strBoxText, nExtra);
    case ResultCode::XNotNumber:
        return NotANumberText(false, strBoxText, nExtra);
    case ResultCode::YReversed:
        return QStringLiteral(
            "The vertical axis scaling values are reversed. The smallest value should be at the "
            "lower left corner of the graph, and the largest value should be at the upper left "
            "corner of the graph.\n\nDelete the vertical axis scaling values and type in a valid "
            "set.");
    case ResultCode::XReversed:
        return QStringLiteral(
            "The horizontal axis scaling values are reversed. The smallest value should be at the "
            "lower left corner of the graph, and the largest value should be at the lower right "
            "corner of the graph.\n\nDelete the horizontal axis scaling values and type in a valid "
            "set.");
    case ResultCode::YRangeMissesData:
        return RangeText(nScreen, kVertical, MissesDataTail(kVertical), values);
    case ResultCode::XRangeMissesData:
        return RangeText(nScreen, kHorizontal, MissesDataTail(kHorizontal), values);
    case ResultCode::YRangeTooLarge:
        return RangeText(nScreen, kVertical, TooLargeTail(kVertical), values);
    case ResultCode::XRangeTooLarge:
        return RangeText(nScreen, kHorizontal, TooLargeTail(kHorizontal), values);
    case ResultCode::YUneven:
        return UnevenText(kVertical, values, nExtra);
    case ResultCode::XUneven:
        return UnevenText(kHorizontal, values, nExtra);
    case ResultCode::WrongSlope:
        return QStringLiteral(
            "The slope of the line you fit through the data is not correct for the criteria "
            "given.\n\nChange the slope of the line using the handles at either end of the line.");
    case ResultCode::WrongLength:
        return QStringLiteral(
            "The length of the line you fit through the data is too short. The slope is correct "
            "for the criteria given.\n\nChange the length of the line using the handles at either "
            "end of the line.");
    case ResultCode::WrongPosition:
        return QStringLiteral(
            "The position of the line you fit through the data is not correct. The slope and the "
            "length are correct for the criteria given.\n\nChange the position of the line using "
            "the handle in the middle of the line to move the line without changing the slope or "
            "length.");
    case ResultCode::RandomOnly:
        return QStringLiteral(
            "You have correctly fit a line through the data. However, the error in this data is "
            "random only.\n\nLook at the graph again. When you have finished studying the graph, "
            "click the OK button, then click Forward again: the Error Type dialog box appears "
            "again. Choose the option \"Random error\" and click OK.");
    case ResultCode::RandomSystematic:
        return QStringLiteral(
            "You have correctly fit a line through the data. However, the error in this data is "
            "both random and systematic.\n\nLook at the graph again. When you have finished "
            "studying the graph, click the OK button, then click Forward again: the Error Type "
            "dialog box appears again. Choose the option \"Random and systematic error\" and "
            "click OK.");
    case ResultCode::AttemptsExceeded:
        return QStringLiteral(
            "You have exceeded the maximum number of failed attempts to complete this exercise. "
            "We have drawn the correct line for you. View this graph. It may be necessary to move "
            "this dialog box.\n\nClick the OK button to retry this exercise with slightly "
            "different data points.");
    case ResultCode::CorrectNextExercise:
        return QStringLiteral("Correct! You have successfully completed this exercise.\n\nGet "
                              "ready for the next exercise in this lesson.");
    case ResultCode::CorrectLessonDone:
        return QStringLiteral("Correct! You have successfully completed this exercise.\n\nYou have "
                              "finished this lesson. Get ready for the next lesson.");
    default:
        return QString();
    }
}

void ShowFeedback(CStudent &student, int nScreen, const QList<double> &values, ResultCode nCode,
    int nExtra, const QString &strBoxText)
{
    const QString text = FeedbackText(nScreen, values, nCode, nExtra, strBoxText);
    if (!text.isEmpty())
        student.ShowMessage(text);
}
