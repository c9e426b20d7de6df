// SPDX-License-Identifier: MIT
#include "exercise/datatable.h"

#include "exercise/dataset.h"
#include "lesson/screenrecord.h"
#include "platform/format.h"

namespace {

const QString &ScalingHeader()
{
    static const QString header = QStringLiteral(
        "Set the horizontal axis (x-axis) and vertical axis (y-axis) scaling values for the "
        "following set of data.\r\n\r\nx\ty\r\n\r\n");
    return header;
}

// Rows of x and y as the point holds them.
void AppendPlainRows(QString &text, const CPointData &points, const QString &rowFormat)
{
    for (int i = 0; i < points.m_nCount; ++i)
        text += platform::Format(rowFormat, points[i].m_x, points[i].m_y);
}

// Rows of x multiplied out of its power of ten, twice (fixed-point, then
// exponent notation), and y.
void AppendScaledRows(QString &text, const CDataSet &data, const QString &rowFormat)
{
    const CPointData &points = data.m_points;
    for (int i = 0; i < points.m_nCount; ++i) {
        const double x = points[i].m_x * data.m_exponentScale;
        text += platform::Format(rowFormat, x, x, points[i].m_y);
    }
}

} // namespace

void AppendDataTable(const CDataSet &data, ScreenRecord &rec)
{
    QString text = rec.m_strText;
    switch (data.m_nScreen) {
    case 4:
        text += ScalingHeader();
        AppendPlainRows(text, data.m_points, QStringLiteral("%3.0f\t%3.0f\r\n"));
        break;
    case 6:
        text += ScalingHeader();
        AppendPlainRows(text, data.m_points, QStringLiteral("%2.0f\t%3.0f\r\n"));
        break;
    case 8:
        text += QStringLiteral("Time\tTime\t\tConcentration\r\n(min)\t(min)\t\t(mM)\r\n\r\n");
        AppendScaledRows(text, data, QStringLiteral("%.3f\t%.2e\t%5.2f\r\n"));
        text += QStringLiteral(
            "\r\nIn this example the concentration of a product of a chemical reaction is "
            "measured between 0.004 minutes and 1.44 minutes after the reaction starts.");
        break;
    case 9:
        text += QStringLiteral(
            "Set the horizontal axis (x-axis) and vertical axis (y-axis) scaling values for the "
            "following set of data.\r\n\r\nx\tx\t\ty\r\n\r\n");
        AppendScaledRows(text, data, QStringLiteral("%.4f\t%.2e\t%.2f\r\n"));
        break;
    default:
        return;
    }
    rec.m_strText = text;
}
