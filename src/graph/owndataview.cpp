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

QString Figure(double value)
{
    return QString::number(value, 'g', 3);
}

} // namespace

COwnDataView::COwnDataView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    InstallOwnDataAccessibility(*this);
    setAccessibleName(tr("Graph of your data"));
    m_axes.ResetForScreen();
    UpdateLines();
    UpdateFigures();
}

void COwnDataView::SetPoints(SheetPoints points)
{
    m_points = std::move(points);
    m_cover.Invalidate();
    if (m_bResiduals)
        m_residuals = ResidualPoints(m_points, m_dResidualSlope, m_dResidualIntercept);
    UpdateFigures();
    Refresh();
}

void COwnDataView::SetFitLine(const std::optional<QLineF> &line)
{
    m_fitLine = line;
    UpdateLines();
    Refresh();
}

void COwnDataView::SetStudentLine(const std::optional<QLineF> &line)
{
    m_studentLine = line;
    UpdateLines();
    UpdateFigures();
    Refresh();
}

std::optional<QLineF> COwnDataView::StudentLine() const
{
    return m_studentLine;
}

void COwnDataView::ShowResiduals(double slope, double intercept)
{
    m_dResidualSlope = slope;
    m_dResidualIntercept = intercept;
    m_residuals = ResidualPoints(m_points, slope, intercept);
    m_cover.Invalidate();
    m_bResiduals = true;
    m_nDragHandle = kNoHandle;
    UpdateLines();
    Refresh();
}

void COwnDataView::ShowData()
{
    m_bResiduals = false;
    m_residuals = SheetPoints();
    m_cover.Invalidate();
    UpdateLines();
    Refresh();
}

void COwnDataView::UpdateLines()
{
    if (m_bResiduals)
        SetOwnLines(m_lines, std::nullopt, std::nullopt, true);
    else
        SetOwnLines(m_lines, m_fitLine, m_studentLine);
}

void COwnDataView::Refresh()
{
    m_bPictureCurrent = false;
    update();
}

QString COwnDataView::FiguresText() const
{
    if (!m_studentLine || m_bResiduals)
        return QString();
    QString text = tr("%1 points above, %2 below").arg(m_figures.nAbove).arg(m_figures.nBelow);
    if (m_figures.nOn > 0)
        text += tr(", %1 on the line").arg(m_figures.nOn);
    text += tr(". Mean squared residual %1.").arg(Figure(m_figures.meanSquaredResidual));
    return text;
}

void COwnDataView::UpdateFigures()
{
    m_figures = m_studentLine ? MeasureLine(m_points, *m_studentLine) : LiveLineFigures();
    setAccessibleDescription(FiguresText());
}

double COwnDataView::Ratio() const
{
    const double ratio = devicePixelRatioF();
    return ratio > 0 ? ratio : 1.0;
}

QPoint COwnDataView::DevicePixel(QPointF position) const
{
    const double ratio = m_dPictureRatio;
    if (ratio == 1.0)
        return position.toPoint();
    // The nearest device pixel, halves down.
    constexpr double kAllowance = 1e-6;
    return QPoint(TruncateToPixel(std::ceil(position.x() * ratio - 0.5 - kAllowance)),
        TruncateToPixel(std::ceil(position.y() * ratio - 0.5 - kAllowance)));
}

void COwnDataView::EnsurePicture()
{
    const double ratio = Ratio();
    const QSize client = DeviceClientSize(size(), ratio);
    const QSize pictureSize = client.isEmpty() ? QSize(1, 1) : client;
    if (m_bPictureCurrent && m_picture.size() == pictureSize && m_dPictureRatio == ratio)
        return;
    m_picture = QImage(pictureSize, QImage::Format_RGB32);
    m_dPictureRatio = ratio;
    m_picture.setDotsPerMeterX(qRound(logicalDpiX() * ratio * kInchesPerMetre));
    m_picture.setDotsPerMeterY(qRound(logicalDpiY() * ratio * kInchesPerMetre));
    m_picture.fill(Qt::black);
    platform::CExactPainter surface(&m_picture);
    surface.SetPixelRatio(ratio);
    m_layout = DrawOwnGraph(
        surface, m_axes, m_bResiduals ? m_residuals : m_points, m_lines, client, &m_cover);
    m_bPictureCurrent = true;
}

void COwnDataView::paintEvent(QPaintEvent *)
{
    EnsurePicture();
    QImage shown(m_picture.constBits(), m_picture.width(), m_picture.height(),
        m_picture.bytesPerLine(), m_picture.format());
    shown.setDevicePixelRatio(m_dPictureRatio);
    QPainter painter(this);
    painter.drawImage(0, 0, shown);
    if (FocusMarksShown()) {
        painter.scale(1.0 / m_dPictureRatio, 1.0 / m_dPictureRatio);
        PaintFocusMarks(painter);
    }
}

void COwnDataView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_bPictureCurrent = false;
}

bool COwnDataView::DragStep(int handle, QPoint point)
{
    if (!m_studentLine || m_bResiduals || !IsInPlot(m_layout, point.x(), point.y()))
        return false;
    QPoint current = point;
    const QLineF line
        = DraggedLine(m_axes, m_layout, m_lines.m_studentLine, handle, current, m_ptLast);
    {
        platform::CExactPainter surface(&m_picture);
        surface.SetPixelRatio(m_dPictureRatio);
        RedrawOwnDraggedLine(surface, m_axes, m_layout, m_lines, m_cover, line);
    }
    m_studentLine = line;
    m_ptLast = current;
    UpdateFigures();
    repaint();
    emit lineMoved(line, m_figures);
    return true;
}

void COwnDataView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    m_nDragHandle = kNoHandle;
    if (event->button() != Qt::LeftButton || !m_studentLine || m_bResiduals)
        return;
    EnsurePicture();
    const QPoint point = DevicePixel(event->position());
    const int radius = platform::ScaledPixels(HandleHitRadius, m_dPictureRatio);
    const int handle = HitHandle(m_axes, m_layout, m_lines, point, radius);
    SetFocusVisible(false);
    if (handle == kNoHandle)
        return;
    m_nDragHandle = handle;
    m_nChosenHandle = handle;
    m_ptLast = HandlePixel(m_axes, m_layout, m_lines, handle);
}

void COwnDataView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (m_nDragHandle == kNoHandle)
        return;
    if (!m_studentLine || m_bResiduals) {
        m_nDragHandle = kNoHandle;
        return;
    }
    EnsurePicture();
    DragStep(m_nDragHandle, DevicePixel(event->position()));
}

void COwnDataView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || m_nDragHandle == kNoHandle)
        return;
    m_nDragHandle = kNoHandle;
    // The handle let go is spoken where it lies.
    AnnounceOwnHandle(*this);
}

void COwnDataView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        if (m_nDragHandle == kNoHandle)
            emit checkRequested();
        return;
    }
    if (!plain || !m_studentLine || m_bResiduals || m_nDragHandle != kNoHandle) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int step = (modifiers & Qt::ShiftModifier) ? kShiftKeyStep : kKeyStep;
    int dx = 0;
    int dy = 0;
    switch (event->key()) {
    case Qt::Key_1:
        m_nChosenHandle = kStartHandle;
        break;
    case Qt::Key_2:
        m_nChosenHandle = kMiddleHandle;
        break;
    case Qt::Key_3:
        m_nChosenHandle = kEndHandle;
        break;
    case Qt::Key_Space: {
        int at = 0;
        while (at < kHandleCount && kHandlesAlongTheLine[at] != m_nChosenHandle)
            ++at;
        // Shift+Space steps back.
        const int by = (modifiers & Qt::ShiftModifier) ? kHandleCount - 1 : 1;
        m_nChosenHandle = kHandlesAlongTheLine[(at + by) % kHandleCount];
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
    SetFocusVisible(true);
    if (dx == 0 && dy == 0) {
        update();
        AnnounceOwnHandle(*this);
        return;
    }
    EnsurePicture();
    const QPoint from = HandlePixel(m_axes, m_layout, m_lines, m_nChosenHandle);
    const auto scaled = [this](int logical) {
        const int pixels = platform::ScaledPixels(std::abs(logical), m_dPictureRatio);
        return logical < 0 ? -pixels : pixels;
    };
    // A handle far outside the plot lies near the limits of the pixel range:
    // the step from there stays outside, in 64 bits, and does nothing.
    const qint64 toX = qint64(from.x()) + scaled(dx);
    const qint64 toY = qint64(from.y()) + scaled(dy);
    if (std::abs(toX) > (1 << 28) || std::abs(toY) > (1 << 28))
        return;
    m_ptLast = from;
    DragStep(m_nChosenHandle, QPoint(int(toX), int(toY)));
    AnnounceOwnHandle(*this);
}
