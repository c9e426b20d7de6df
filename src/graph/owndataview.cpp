// SPDX-License-Identifier: MIT
#include "graph/owndataview.h"

#include "graph/graphgeometry.h"
#include "graph/handledrag.h"
#include "graph/owndataaccessible.h"
#include "platform/exactpainter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace {

constexpr double kInchesPerMetre = 39.37007874015748;
// An arrow key moves the chosen handle this many logical pixels, with Shift
// this many.
constexpr int kKeyStep = 1;
constexpr int kShiftKeyStep = 10;
// Space steps through the handles in their order along the line.
constexpr int kHandlesAlongTheLine[kHandleCount] = { kStartHandle, kMiddleHandle, kEndHandle };

// Three significant digits: 0.012345 gives 0.0123, and 12345 gives 1.23e+04.
QString figure(double value)
{
    return QString::number(value, 'g', 3);
}

} // namespace

OwnDataView::OwnDataView(QWidget *parent)
    : QWidget(parent)
{
    // Qt then leaves out erasing the background, so paintEvent has to cover the whole widget,
    // which the picture does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    installOwnDataAccessibility(*this);
    setAccessibleName(tr("Graph of your data"));
    m_axes.resetForScreen();
    updateLines();
    updateFigures();
}

void OwnDataView::setPoints(SheetPoints points)
{
    m_points = std::move(points);
    // The cover recognises its points by address and count, and new values may land where the old
    // ones were. Without this the old points could stay on the picture.
    m_cover.invalidate();
    if (m_showsResiduals)
        m_residuals = residualPoints(m_points, m_residualSlope, m_residualIntercept);
    updateFigures();
    refresh();
}

void OwnDataView::setFitLine(const std::optional<QLineF> &line)
{
    m_fitLine = line;
    updateLines();
    refresh();
}

// Sets the line without emitting lineMoved; that signal is kept for steps made by mouse or keys,
// in dragStep.
void OwnDataView::setStudentLine(const std::optional<QLineF> &line)
{
    m_studentLine = line;
    updateLines();
    updateFigures();
    refresh();
}

std::optional<QLineF> OwnDataView::studentLine() const
{
    return m_studentLine;
}

void OwnDataView::showResiduals(double slope, double intercept)
{
    m_residualSlope = slope;
    m_residualIntercept = intercept;
    m_residuals = residualPoints(m_points, slope, intercept);
    m_cover.invalidate();
    // Set before updateLines, which chooses the lines by it. The student's and the fitted line
    // stay stored, so showData can bring them back.
    m_showsResiduals = true;
    m_dragHandle = kNoHandle;
    updateLines();
    refresh();
}

void OwnDataView::showData()
{
    m_showsResiduals = false;
    m_residuals = SheetPoints();
    m_cover.invalidate();
    updateLines();
    refresh();
}

// m_lines is derived from the stored lines and has to be rebuilt after each change to them or to
// the kind of plot, before the picture is redrawn.
void OwnDataView::updateLines()
{
    if (m_showsResiduals)
        setOwnLines(m_lines, std::nullopt, std::nullopt, true);
    else
        setOwnLines(m_lines, m_fitLine, m_studentLine);
}

// Only marks the picture as out of date and asks for a paint, so several setters in a row cost one
// redraw, made by ensurePicture.
void OwnDataView::refresh()
{
    m_pictureCurrent = false;
    update();
}

QString OwnDataView::figuresText() const
{
    if (!m_studentLine || m_showsResiduals)
        return QString();
    QString text = tr("%1 points above, %2 below").arg(m_figures.above).arg(m_figures.below);
    // Points on the line are named only when there are some: "4 points above, 3 below, 1 on the
    // line. Mean squared residual 0.0123."
    if (m_figures.on > 0)
        text += tr(", %1 on the line").arg(m_figures.on);
    text += tr(". Mean squared residual %1.").arg(figure(m_figures.meanSquaredResidual));
    return text;
}

void OwnDataView::updateFigures()
{
    // Measured on the data points even while residuals are shown. Without a line the figures go
    // back to their defaults.
    m_figures = m_studentLine ? measureLine(m_points, *m_studentLine) : LiveLineFigures();
    setAccessibleDescription(figuresText());
}

double OwnDataView::ratio() const
{
    const double ratio = devicePixelRatioF();
    // The ratio is used as a divisor when painting, so a value that is not positive is replaced by
    // 1.
    return ratio > 0 ? ratio : 1.0;
}

// Uses the ratio of the picture as last drawn, so ensurePicture has to run first.
QPoint OwnDataView::devicePixel(QPointF position) const
{
    const double ratio = m_pictureRatio;
    if (ratio == 1.0)
        return position.toPoint();
    // The nearest device pixel, halves down.
    constexpr double kAllowance = 1e-6;
    // At ratio 1.5, position 3 is 4.5 device pixels and ceil(3.999999) gives 4, while 3.2 is 4.8
    // and gives 5. The allowance keeps a product that rounding error put just above a half from
    // going up.
    return QPoint(truncateToPixel(std::ceil(position.x() * ratio - 0.5 - kAllowance)),
        truncateToPixel(std::ceil(position.y() * ratio - 0.5 - kAllowance)));
}

void OwnDataView::ensurePicture()
{
    const double ratio = this->ratio();
    const QSize client = deviceClientSize(size(), ratio);
    // An image without pixels cannot be painted on, so an empty widget gets a picture of one
    // pixel.
    const QSize pictureSize = client.isEmpty() ? QSize(1, 1) : client;
    if (m_pictureCurrent && m_picture.size() == pictureSize && m_pictureRatio == ratio)
        return;
    m_picture = QImage(pictureSize, QImage::Format_RGB32);
    m_pictureRatio = ratio;
    // The resolution grows with the ratio, so that text keeps its logical size: 96 dots per inch
    // at ratio 1.5 become 144, or 5669 per metre.
    m_picture.setDotsPerMeterX(qRound(logicalDpiX() * ratio * kInchesPerMetre));
    m_picture.setDotsPerMeterY(qRound(logicalDpiY() * ratio * kInchesPerMetre));
    m_picture.fill(Qt::black);
    platform::ExactPainter surface(&m_picture);
    surface.setPixelRatio(ratio);
    // Picture, layout and cover are renewed together. Drag steps and hit tests read the layout and
    // the cover afterwards and rely on their matching the picture.
    m_layout = drawOwnGraph(
        surface, m_axes, m_showsResiduals ? m_residuals : m_points, m_lines, client, &m_cover);
    m_pictureCurrent = true;
}

void OwnDataView::paintEvent(QPaintEvent *)
{
    ensurePicture();
    // A second image over the same pixels, without a copy. It carries the device pixel ratio for
    // this paint, so that m_picture stays a plain picture in device pixels; it must not outlive
    // m_picture's buffer.
    QImage shown(m_picture.constBits(), m_picture.width(), m_picture.height(),
        m_picture.bytesPerLine(), m_picture.format());
    shown.setDevicePixelRatio(m_pictureRatio);
    QPainter painter(this);
    painter.drawImage(0, 0, shown);
    if (focusMarksShown()) {
        // The marks are placed in device pixels, so the painter's logical scale is undone first.
        painter.scale(1.0 / m_pictureRatio, 1.0 / m_pictureRatio);
        paintFocusMarks(painter);
    }
}

void OwnDataView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_pictureCurrent = false;
}

// Moves one handle one step and repaints at once. The picture must be current, so callers run
// ensurePicture first, and m_lastPoint must hold where the step starts. A point outside the plot
// changes nothing and gives false.
bool OwnDataView::dragStep(int handle, QPoint point)
{
    if (!m_studentLine || m_showsResiduals || !isInPlot(m_layout, point.x(), point.y()))
        return false;
    QPoint current = point;
    const QLineF line
        = draggedLine(m_axes, m_layout, m_lines.m_studentLine, handle, current, m_lastPoint);
    {
        // Drawn into the kept picture, which stays current, so a step needs no full redraw. The
        // block ends the painter before repaint reads the pixels.
        platform::ExactPainter surface(&m_picture);
        surface.setPixelRatio(m_pictureRatio);
        redrawOwnDraggedLine(surface, m_axes, m_layout, m_lines, m_cover, line);
    }
    // The stored line follows the drawn one; otherwise the next updateLines would put the old line
    // back.
    m_studentLine = line;
    m_lastPoint = current;
    updateFigures();
    repaint();
    // Emitted last, when the line, the figures and the screen already agree.
    emit lineMoved(line, m_figures);
    return true;
}

void OwnDataView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // A press of any button ends a drag under way, even if it then grabs nothing.
    m_dragHandle = kNoHandle;
    if (event->button() != Qt::LeftButton || !m_studentLine || m_showsResiduals)
        return;
    // The ratio and layout used below belong to the picture, so it has to be current before the
    // position is converted and tested.
    ensurePicture();
    const QPoint point = devicePixel(event->position());
    const int radius = platform::scaledPixels(HandleHitRadius, m_pictureRatio);
    const int handle = hitHandle(m_axes, m_layout, m_lines, point, radius);
    setFocusVisible(false);
    if (handle == kNoHandle)
        return;
    m_dragHandle = handle;
    m_chosenHandle = handle;
    // The drag starts from the handle's own pixel, not from the press, which may lie off it by up
    // to the hit radius.
    m_lastPoint = handlePixel(m_axes, m_layout, m_lines, handle);
}

void OwnDataView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (m_dragHandle == kNoHandle)
        return;
    // The line can be taken away while the button is held; the drag then ends here.
    if (!m_studentLine || m_showsResiduals) {
        m_dragHandle = kNoHandle;
        return;
    }
    ensurePicture();
    dragStep(m_dragHandle, devicePixel(event->position()));
}

void OwnDataView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || m_dragHandle == kNoHandle)
        return;
    // Each move has already stored its line, so letting go only ends the drag.
    m_dragHandle = kNoHandle;
    // The handle let go is spoken where it lies.
    announceOwnHandle(*this);
}

void OwnDataView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        // During a drag the key is swallowed without a check, since the line is still moving.
        if (m_dragHandle == kNoHandle)
            emit checkRequested();
        return;
    }
    // Keys wait while the mouse holds a handle, because both ways of moving share m_lastPoint. The
    // base class gets the event instead.
    if (!plain || !m_studentLine || m_showsResiduals || m_dragHandle != kNoHandle) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int step = (modifiers & Qt::ShiftModifier) ? kShiftKeyStep : kKeyStep;
    int dx = 0;
    int dy = 0;
    switch (event->key()) {
    case Qt::Key_1:
        m_chosenHandle = kStartHandle;
        break;
    case Qt::Key_2:
        m_chosenHandle = kMiddleHandle;
        break;
    case Qt::Key_3:
        m_chosenHandle = kEndHandle;
        break;
    case Qt::Key_Space: {
        int at = 0;
        while (at < kHandleCount && kHandlesAlongTheLine[at] != m_chosenHandle)
            ++at;
        // Shift+Space steps back.
        const int by = (modifiers & Qt::ShiftModifier) ? kHandleCount - 1 : 1;
        // Stepping back is stepping on by one less than the count: of three handles, the first
        // goes to (0 + 2) % 3 = 2, the last.
        m_chosenHandle = kHandlesAlongTheLine[(at + by) % kHandleCount];
        break;
    }
    case Qt::Key_Left:
        dx = -step;
        break;
    case Qt::Key_Right:
        dx = step;
        break;
    case Qt::Key_Up:
        dy = -step;
        break;
    case Qt::Key_Down:
        dy = step;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    setFocusVisible(true);
    if (dx == 0 && dy == 0) {
        // Asked for here because setFocusVisible does nothing when the marks were already visible,
        // and they must move to the newly chosen handle.
        update();
        announceOwnHandle(*this);
        return;
    }
    ensurePicture();
    const QPoint from = handlePixel(m_axes, m_layout, m_lines, m_chosenHandle);
    // The size is scaled without its sign, so that a step left and a step right cover the same
    // number of device pixels.
    const auto scaled = [this](int logical) {
        const int pixels = platform::scaledPixels(std::abs(logical), m_pictureRatio);
        return logical < 0 ? -pixels : pixels;
    };
    // A handle far outside the plot lies near the limits of the pixel range:
    // the step from there stays outside, in 64 bits, and does nothing.
    const qint64 toX = qint64(from.x()) + scaled(dx);
    const qint64 toY = qint64(from.y()) + scaled(dy);
    if (std::abs(toX) > (1 << 28) || std::abs(toY) > (1 << 28))
        return;
    m_lastPoint = from;
    // A target outside the plot is refused and the handle stays; its place is announced either
    // way.
    dragStep(m_chosenHandle, QPoint(int(toX), int(toY)));
    announceOwnHandle(*this);
}
