// SPDX-License-Identifier: MIT
#include "graph/owndataboxes.h"

#include "graph/editboxplacement.h"
#include "graph/graphedit.h"
#include "graph/grapheditboxes.h"
#include "graph/graphgeometry.h"
#include "graph/owndataview.h"
#include "platform/exactpainter.h"
#include "platform/strtod.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

constexpr double kInchesPerMetre = 39.37007874015748;
// The most significant digits a double needs to be written back exactly.
constexpr int kMaxDigits = 17;

// A number as a box reads it; nothing for a text that is not one whole.
std::optional<double> NumberOf(const QString &text)
{
    qsizetype end = 0;
    bool bOverflow = false;
    const double value = platform::StrToD(text, &end, &bOverflow);
    if (text.isEmpty() || end != text.size() || bOverflow || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "2.50e+09" as "2.5e9": no plus sign, no leading zeros in the exponent, no
// trailing zeros in the figures before it.
QString Tidy(QString text)
{
    const qsizetype e = text.indexOf(u'e');
    if (e < 0)
        return text;
    QString figures = text.left(e);
    QString exponent = text.mid(e + 1);
    if (figures.contains(u'.')) {
        while (figures.endsWith(u'0'))
            figures.chop(1);
        if (figures.endsWith(u'.'))
            figures.chop(1);
    }
    const bool bNegative = exponent.startsWith(u'-');
    if (bNegative || exponent.startsWith(u'+'))
        exponent.remove(0, 1);
    while (exponent.size() > 1 && exponent.startsWith(u'0'))
        exponent.remove(0, 1);
    return figures + u'e' + (bNegative ? QStringLiteral("-") : QString()) + exponent;
}

// The same number in the fewest figures that fit the box, plain or with an
// exponent ("8000000000" as "8e9"); the text itself when it fits, is no
// number, or no form of it fits.
QString FittingText(const CGraphEdit &box, const QString &text)
{
    if (box.Fits(text))
        return text;
    const std::optional<double> value = NumberOf(text);
    if (!value)
        return text;
    for (int digits = 1; digits <= kMaxDigits; ++digits) {
        for (const char format : { 'g', 'e' }) {
            const QString candidate
                = Tidy(QString::number(*value, format, format == 'e' ? digits - 1 : digits));
            if (NumberOf(candidate) == value && box.Fits(candidate))
                return candidate;
        }
    }
    return text;
}

// Puts a text into a box whole: the box refuses what the student types
// beyond its width, but a text it is given is never cut. One too wide shows
// from its start.
void PutWhole(CGraphEdit &box, const QString &text)
{
    if (box.Fits(text)) {
        box.setText(text);
        return;
    }
    const QValidator *pValidator = box.validator();
    box.setValidator(nullptr);
    box.setText(text);
    box.setValidator(pValidator);
    box.setCursorPosition(0);
}

} // namespace

COwnDataBoxes::COwnDataBoxes(COwnDataView &view, int nPerAxis)
    : m_view(view)
    , m_nPerAxis(std::max(nPerAxis, 2))
{
    m_pBoxes = std::make_unique<CAxisEditBoxes>(
        &view, m_nPerAxis, m_nPerAxis, EditBoxFont(), [this](Axis, int, const QString &) {
            KeepTextsInAxes();
            emit textsEdited(Texts(Axis::Vertical), Texts(Axis::Horizontal));
        });
    if (QLineEdit *pTop = TopVerticalBox())
        QWidget::setTabOrder(&m_view, pTop);
    // Beside the table and the buttons, the keyboard leaves the boxes at
    // their ends: back to the graph before the first, on to the window's
    // next widget after the last.
    m_pBoxes->SetLeaveAtEnds([this](bool bBackwards) {
        if (bBackwards)
            m_view.setFocus(Qt::BacktabFocusReason);
        else if (QWidget *pNext = NextAfterBoxes())
            pNext->setFocus(Qt::TabFocusReason);
    });
    // A child of the view made after its boxes, so that the view deletes
    // the boxes first: this object then finds them gone and leaves them.
    setParent(&view);
    m_view.installEventFilter(this);
    SetShown(true);
    Place();
}

COwnDataBoxes::~COwnDataBoxes()
{
    m_view.removeEventFilter(this);
}

QStringList COwnDataBoxes::Texts(Axis axis) const
{
    QStringList texts;
    for (int i = 0; i < m_nPerAxis; ++i)
        texts.append(m_pBoxes->Text(axis, i));
    return texts;
}

void COwnDataBoxes::SetTexts(const QStringList &vertical, const QStringList &horizontal)
{
    for (const auto &[axis, texts] :
        { std::pair { Axis::Vertical, &vertical }, std::pair { Axis::Horizontal, &horizontal } }) {
        for (int i = 0; i < m_nPerAxis; ++i) {
            auto *pBox = qobject_cast<CGraphEdit *>(m_pBoxes->Box(axis, i));
            if (!pBox)
                continue;
            const QString text = texts->value(i);
            // A number too wide for the box, as "Scale for me" may write
            // it, shows in a shorter form of the same value.
            const QString shown = FittingText(*pBox, text);
            if (pBox->text() != shown)
                PutWhole(*pBox, shown);
        }
    }
    KeepTextsInAxes();
}

void COwnDataBoxes::SetShown(bool bShown)
{
    m_bShown = bShown;
    CGraphAxes &axes = m_view.Axes();
    if (bShown) {
        axes.m_bEditMode = 1;
        if (axes.m_xTexts.size() != m_nPerAxis || axes.m_yTexts.size() != m_nPerAxis) {
            // The record's boxes follow its divisions: as many as there are
            // boxes here, whatever the divisions were.
            axes.m_xDivisions = m_nPerAxis - 1;
            axes.m_yDivisions = m_nPerAxis - 1;
            axes.CreateEditBoxes();
        }
        KeepTextsInAxes();
    } else {
        axes.RemoveEditBoxes();
    }
    for (const Axis axis : { Axis::Horizontal, Axis::Vertical })
        for (int i = 0; i < m_nPerAxis; ++i)
            if (QLineEdit *pBox = m_pBoxes->Box(axis, i))
                pBox->setVisible(bShown);
}

void COwnDataBoxes::KeepTextsInAxes()
{
    CGraphAxes &axes = m_view.Axes();
    if (!axes.HasEditBoxes())
        return;
    for (const Axis axis : { Axis::Horizontal, Axis::Vertical })
        for (int i = 0; i < m_nPerAxis; ++i)
            axes.SetAxisText(axis, i, m_pBoxes->Text(axis, i));
}

void COwnDataBoxes::Place()
{
    const double viewRatio = m_view.devicePixelRatioF();
    const double ratio = viewRatio > 0 ? viewRatio : 1.0;
    // Measured on a surface of the picture's resolution and ratio, so that
    // the fonts are made and measured exactly as the view's paint makes them.
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(qRound(m_view.logicalDpiX() * ratio * kInchesPerMetre));
    probe.setDotsPerMeterY(qRound(m_view.logicalDpiY() * ratio * kInchesPerMetre));
    platform::CExactPainter surface(&probe);
    surface.SetPixelRatio(ratio);
    m_layout = LayOutGraph(m_view.Axes(), surface, DeviceClientSize(m_view.size(), ratio));
    if (m_bShown)
        m_pBoxes->Place(m_layout);
}

QLineEdit *COwnDataBoxes::Box(Axis axis, int i) const
{
    return m_pBoxes->Box(axis, i);
}

QLineEdit *COwnDataBoxes::TopVerticalBox() const
{
    return m_pBoxes->Box(Axis::Vertical, m_nPerAxis - 1);
}

QWidget *COwnDataBoxes::NextAfterBoxes() const
{
    QLineEdit *pLast = m_pBoxes->Box(Axis::Horizontal, m_nPerAxis - 1);
    if (!pLast)
        return nullptr;
    const auto isBox = [this](const QWidget *w) {
        for (int i = 0; i < m_nPerAxis; ++i)
            if (w == m_pBoxes->Box(Axis::Horizontal, i) || w == m_pBoxes->Box(Axis::Vertical, i))
                return true;
        return false;
    };
    for (QWidget *w = pLast->nextInFocusChain(); w && w != pLast; w = w->nextInFocusChain()) {
        if (w != &m_view && !isBox(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible()
            && w->isEnabled())
            return w;
    }
    return nullptr;
}

bool COwnDataBoxes::HasFocus() const
{
    const QWidget *pFocus = QApplication::focusWidget();
    if (!pFocus)
        return false;
    for (const Axis axis : { Axis::Horizontal, Axis::Vertical })
        for (int i = 0; i < m_nPerAxis; ++i)
            if (m_pBoxes->Box(axis, i) == pFocus)
                return true;
    return false;
}

bool COwnDataBoxes::IsGraphKey(const QKeyEvent &event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_Space:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

bool COwnDataBoxes::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched == &m_view) {
        switch (pEvent->type()) {
        case QEvent::KeyPress:
            // A key a box had no use for goes on to its parent, the graph,
            // where it would move the line: it stops here instead.
            if (HasFocus() && IsGraphKey(*static_cast<QKeyEvent *>(pEvent))) {
                pEvent->accept();
                // Enter in a box checks the scale, as in the lessons.
                const int key = static_cast<QKeyEvent *>(pEvent)->key();
                if (key == Qt::Key_Return || key == Qt::Key_Enter)
                    emit checkRequested();
                return true;
            }
            break;
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::ScreenChangeInternal:
            Place();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(pWatched, pEvent);
}
