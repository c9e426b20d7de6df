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
std::optional<double> numberOf(const QString &text)
{
    qsizetype end = 0;
    bool overflow = false;
    const double value = platform::strToD(text, &end, &overflow);
    if (text.isEmpty() || end != text.size() || overflow || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "2.50e+09" as "2.5e9": no plus sign, no leading zeros in the exponent, no
// trailing zeros in the figures before it.
QString tidy(QString text)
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
    const bool negative = exponent.startsWith(u'-');
    if (negative || exponent.startsWith(u'+'))
        exponent.remove(0, 1);
    while (exponent.size() > 1 && exponent.startsWith(u'0'))
        exponent.remove(0, 1);
    return figures + u'e' + (negative ? QStringLiteral("-") : QString()) + exponent;
}

// The same number in the fewest figures that fit the box, plain or with an
// exponent ("8000000000" as "8e9"); the text itself when it fits, is no
// number, or no form of it fits.
QString fittingText(const GraphEdit &box, const QString &text)
{
    if (box.fits(text))
        return text;
    const std::optional<double> value = numberOf(text);
    if (!value)
        return text;
    for (int digits = 1; digits <= kMaxDigits; ++digits) {
        for (const char format : { 'g', 'e' }) {
            const QString candidate
                = tidy(QString::number(*value, format, format == 'e' ? digits - 1 : digits));
            if (numberOf(candidate) == value && box.fits(candidate))
                return candidate;
        }
    }
    return text;
}

// Puts a text into a box whole: the box refuses what the student types
// beyond its width, but a text it is given is never cut. One too wide shows
// from its start.
void putWhole(GraphEdit &box, const QString &text)
{
    if (box.fits(text)) {
        box.setText(text);
        return;
    }
    const QValidator *validator = box.validator();
    box.setValidator(nullptr);
    box.setText(text);
    box.setValidator(validator);
    box.setCursorPosition(0);
}

} // namespace

OwnDataBoxes::OwnDataBoxes(OwnDataView &view, int perAxis)
    : m_view(view)
    , m_perAxis(std::max(perAxis, 2))
{
    m_boxes = std::make_unique<AxisEditBoxes>(
        &view, m_perAxis, m_perAxis, editBoxFont(), [this](Axis, int, const QString &) {
            keepTextsInAxes();
            emit textsEdited(texts(Axis::Vertical), texts(Axis::Horizontal));
        });
    if (QLineEdit *top = topVerticalBox())
        QWidget::setTabOrder(&m_view, top);
    // Beside the table and the buttons, the keyboard leaves the boxes at
    // their ends: back to the graph before the first, on to the window's
    // next widget after the last.
    m_boxes->setLeaveAtEnds([this](bool backwards) {
        if (backwards)
            m_view.setFocus(Qt::BacktabFocusReason);
        else if (QWidget *next = nextAfterBoxes())
            next->setFocus(Qt::TabFocusReason);
    });
    // A child of the view made after its boxes, so that the view deletes
    // the boxes first: this object then finds them gone and leaves them.
    setParent(&view);
    m_view.installEventFilter(this);
    setShown(true);
    place();
}

OwnDataBoxes::~OwnDataBoxes()
{
    m_view.removeEventFilter(this);
}

QStringList OwnDataBoxes::texts(Axis axis) const
{
    QStringList texts;
    for (int i = 0; i < m_perAxis; ++i)
        texts.append(m_boxes->text(axis, i));
    return texts;
}

void OwnDataBoxes::setTexts(const QStringList &vertical, const QStringList &horizontal)
{
    for (const auto &[axis, texts] :
        { std::pair { Axis::Vertical, &vertical }, std::pair { Axis::Horizontal, &horizontal } }) {
        for (int i = 0; i < m_perAxis; ++i) {
            auto *pBox = qobject_cast<GraphEdit *>(m_boxes->box(axis, i));
            if (!pBox)
                continue;
            const QString text = texts->value(i);
            // A number too wide for the box, as "Scale for me" may write
            // it, shows in a shorter form of the same value.
            const QString shown = fittingText(*pBox, text);
            if (pBox->text() != shown)
                putWhole(*pBox, shown);
        }
    }
    keepTextsInAxes();
}

void OwnDataBoxes::setShown(bool shown)
{
    m_shown = shown;
    GraphAxes &axes = m_view.axes();
    if (shown) {
        axes.m_editMode = 1;
        if (axes.m_xTexts.size() != m_perAxis || axes.m_yTexts.size() != m_perAxis) {
            // The record's boxes follow its divisions: as many as there are
            // boxes here, whatever the divisions were.
            axes.m_xDivisions = m_perAxis - 1;
            axes.m_yDivisions = m_perAxis - 1;
            axes.createEditBoxes();
        }
        keepTextsInAxes();
    } else {
        axes.removeEditBoxes();
    }
    for (const Axis axis : { Axis::Horizontal, Axis::Vertical })
        for (int i = 0; i < m_perAxis; ++i)
            if (QLineEdit *pBox = m_boxes->box(axis, i))
                pBox->setVisible(shown);
}

void OwnDataBoxes::keepTextsInAxes()
{
    GraphAxes &axes = m_view.axes();
    if (!axes.hasEditBoxes())
        return;
    for (const Axis axis : { Axis::Horizontal, Axis::Vertical })
        for (int i = 0; i < m_perAxis; ++i)
            axes.setAxisText(axis, i, m_boxes->text(axis, i));
}

void OwnDataBoxes::place()
{
    const double viewRatio = m_view.devicePixelRatioF();
    const double ratio = viewRatio > 0 ? viewRatio : 1.0;
    // Measured on a surface of the picture's resolution and ratio, so that
    // the fonts are made and measured exactly as the view's paint makes them.
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(qRound(m_view.logicalDpiX() * ratio * kInchesPerMetre));
    probe.setDotsPerMeterY(qRound(m_view.logicalDpiY() * ratio * kInchesPerMetre));
    platform::ExactPainter surface(&probe);
    surface.setPixelRatio(ratio);
    m_layout = layOutGraph(m_view.axes(), surface, deviceClientSize(m_view.size(), ratio));
    if (m_shown)
        m_boxes->place(m_layout);
}

QLineEdit *OwnDataBoxes::box(Axis axis, int i) const
{
    return m_boxes->box(axis, i);
}

QLineEdit *OwnDataBoxes::topVerticalBox() const
{
    return m_boxes->box(Axis::Vertical, m_perAxis - 1);
}

QWidget *OwnDataBoxes::nextAfterBoxes() const
{
    QLineEdit *last = m_boxes->box(Axis::Horizontal, m_perAxis - 1);
    if (!last)
        return nullptr;
    const auto isBox = [this](const QWidget *w) {
        for (int i = 0; i < m_perAxis; ++i)
            if (w == m_boxes->box(Axis::Horizontal, i) || w == m_boxes->box(Axis::Vertical, i))
                return true;
        return false;
    };
    for (QWidget *w = last->nextInFocusChain(); w && w != last; w = w->nextInFocusChain()) {
        if (w != &m_view && !isBox(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible()
            && w->isEnabled())
            return w;
    }
    return nullptr;
}

bool OwnDataBoxes::hasFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    for (const Axis axis : { Axis::Horizontal, Axis::Vertical })
        for (int i = 0; i < m_perAxis; ++i)
            if (m_boxes->box(axis, i) == focus)
                return true;
    return false;
}

bool OwnDataBoxes::isGraphKey(const QKeyEvent &event)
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

bool OwnDataBoxes::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_view) {
        switch (event->type()) {
        case QEvent::KeyPress:
            // A key a box had no use for goes on to its parent, the graph,
            // where it would move the line: it stops here instead.
            if (hasFocus() && isGraphKey(*static_cast<QKeyEvent *>(event))) {
                event->accept();
                // Enter in a box checks the scale, as in the lessons.
                const int key = static_cast<QKeyEvent *>(event)->key();
                if (key == Qt::Key_Return || key == Qt::Key_Enter)
                    emit checkRequested();
                return true;
            }
            break;
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::ScreenChangeInternal:
            place();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
