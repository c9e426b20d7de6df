// SPDX-License-Identifier: MIT
#include "exercise/graphaxes.h"

#include "platform/format.h"
#include "platform/graphfont.h"

#include <QFontMetrics>

namespace {

// A box is this many letters "E" wide.
constexpr int kEditWidthInChars = 5;

} // namespace

CGraphAxes::CGraphAxes()
    : m_xFormat(QStringLiteral("%4.1f"))
    , m_yFormat(QStringLiteral("%4.1f"))
    , m_xMask(QStringLiteral("EE.E"))
    , m_yMask(QStringLiteral("EE.E"))
{
}

CGraphAxes::~CGraphAxes()
{
    RemoveEditBoxes();
}

void CGraphAxes::ResetForScreen()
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
    RemoveEditBoxes();
}

QString CGraphAxes::TickText(Axis axis, double value) const
{
    const bool bHorizontal = axis == Axis::Horizontal;
    const int nTyped = bHorizontal ? m_nXTypedDecimals : m_nYTypedDecimals;
    if (nTyped >= 0)
        return platform::FormatDecimals(value, nTyped);
    return platform::Format(bHorizontal ? m_xFormat : m_yFormat, value);
}

int CGraphAxes::TypedDecimals(const QString &text)
{
    constexpr int kMaxDecimals = 9;
    const QString number = text.trimmed();
    qsizetype e = number.indexOf(u'e', 0, Qt::CaseInsensitive);
    const QString mantissa = e < 0 ? number : number.left(e);
    const qsizetype point = mantissa.indexOf(u'.');
    int decimals = point < 0 ? 0 : int(mantissa.size() - point - 1);
    if (e >= 0)
        decimals -= number.mid(e + 1).toInt();
    return qBound(0, decimals, kMaxDecimals);
}

void CGraphAxes::CreateEditBoxes()
{
    m_pEntries.reset();
    m_pEditFont = std::make_unique<QFont>(platform::MakeGraphFont(platform::ScreenLogPixelsY()));
    const QFontMetrics metrics(*m_pEditFont);
    m_nEditCharWidth = metrics.horizontalAdvance(u'E');
    m_nEditCharHeight = metrics.height();

    m_nXEdits = m_xDivisions + 1;
    m_nYEdits = m_yDivisions + 1;
    const QSize boxSize(kEditWidthInChars * m_nEditCharWidth, m_nEditCharHeight);
    if (m_makeEntries)
        m_pEntries = m_makeEntries(*this, m_nXEdits, m_nYEdits, boxSize);
    if (!m_pEntries)
        m_pEntries = std::make_unique<CPlainAxisEntries>(m_nXEdits, m_nYEdits, boxSize);
    m_pEntries->Focus(Axis::Vertical, m_pEntries->Count(Axis::Vertical) - 1);
}

void CGraphAxes::RemoveEditBoxes()
{
    m_bEditMode = 0;
    m_pEntries.reset();
    m_pEditFont.reset();
}
