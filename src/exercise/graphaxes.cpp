// SPDX-License-Identifier: MIT
#include "exercise/graphaxes.h"

#include "platform/format.h"

// Holds the settings of one graph and turns tick values into text, either with a printf-style
// format or with the number of decimals the student typed. The constructor's formats last until
// resetForScreen or a setter replaces them. Edit boxes are kept as one list of texts per axis,
// sized from the divisions, so those must be set before createEditBoxes.
GraphAxes::GraphAxes()
    : m_xFormat(QStringLiteral("%4.1f"))
    , m_yFormat(QStringLiteral("%4.1f"))
    , m_xMask(QStringLiteral("EE.E"))
    , m_yMask(QStringLiteral("EE.E"))
{
}

GraphAxes::~GraphAxes() = default;

// Leaves the title, ranges and typed decimals alone, so they carry over to the next screen unless
// it sets its own.
void GraphAxes::resetForScreen()
{
    m_xLabel = QStringLiteral(" ");
    m_yLabel = QStringLiteral(" ");
    m_xDivisions = 10;
    m_yDivisions = 10;
    m_xSubdivisions = 4;
    m_ySubdivisions = 4;
    m_xFormat = QStringLiteral("%2.0f");
    m_yFormat = QStringLiteral("%3.0f");
    m_xMask = QStringLiteral("EE");
    m_yMask = QStringLiteral("EEE");
    m_backColor = QColor(0, 0, 0);
    m_frameColor = QColor(255, 255, 255);
    m_titleColor = QColor(0, 255, 0);
    m_labelColor = QColor(0, 255, 0);
    removeEditBoxes();
}

QString GraphAxes::tickText(Axis axis, double value) const
{
    const bool horizontal = axis == Axis::Horizontal;
    const int typed = horizontal ? m_xTypedDecimals : m_yTypedDecimals;
    if (typed >= 0)
        return platform::formatDecimals(value, typed);
    return platform::format(horizontal ? m_xFormat : m_yFormat, value);
}

int GraphAxes::typedDecimals(const QString &text)
{
    constexpr int kMaxDecimals = 9;
    const QString number = text.trimmed();
    qsizetype e = number.indexOf(u'e', 0, Qt::CaseInsensitive);
    const QString mantissa = e < 0 ? number : number.left(e);
    const qsizetype point = mantissa.indexOf(u'.');
    int decimals = point < 0 ? 0 : int(mantissa.size() - point - 1);
    // A negative exponent adds decimals and a positive one removes them: "2.5e-3" gives 1 + 3 = 4,
    // and "1.5e3" gives -2, raised to 0 below.
    if (e >= 0)
        decimals -= number.mid(e + 1).toInt();
    return qBound(0, decimals, kMaxDecimals);
}

void GraphAxes::createEditBoxes()
{
    // One more than the divisions, since both ends of the axis carry a tick.
    m_xEdits = m_xDivisions + 1;
    m_yEdits = m_yDivisions + 1;
    m_xTexts = QStringList(qMax(m_xEdits, 0), QString());
    m_yTexts = QStringList(qMax(m_yEdits, 0), QString());
    ++m_editBoxSet;
}

void GraphAxes::removeEditBoxes()
{
    m_editMode = false;
    m_xTexts.clear();
    m_yTexts.clear();
}

QString GraphAxes::axisText(Axis axis, int i) const
{
    const QStringList &texts = axis == Axis::Horizontal ? m_xTexts : m_yTexts;
    // Checked against the list itself, so after removeEditBoxes every index gives an empty string.
    return i >= 0 && i < texts.size() ? texts[i] : QString();
}

void GraphAxes::setAxisText(Axis axis, int i, const QString &text)
{
    QStringList &texts = axis == Axis::Horizontal ? m_xTexts : m_yTexts;
    if (i >= 0 && i < texts.size())
        texts[i] = text;
}
