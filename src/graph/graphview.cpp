// SPDX-License-Identifier: MIT
#include "graph/graphview.h"

#include "graph/graphaccessible.h"
#include "graph/grapheditboxes.h"
#include "graph/graphgeometry.h"
#include "graph/graphpainting.h"
#include "lesson/plotwisedoc.h"
#include "platform/activeview.h"

#include <QPainter>
#include <cmath>

namespace {

// Inches per metre, for the image's resolution in dots per metre.
constexpr double kInchesPerMetre = 100.0 / 2.54;

struct Banner
{
    int screen;
    const char16_t *text;
    int lessonCommand;
};

constexpr Banner kBanners[] = {
    { 0, u"Welcome to Plotwise", kNoLessonCommand },
    { 1, u"Lesson 1: Scaling", ID_LESSON_SCALING },
    { 15, u"Lesson 2: Best Fit Line", ID_LESSON_BEST_FIT },
    { 23, u"Lesson 3: Errors", ID_LESSON_ERRORS },
    { 35, u"Lesson 4: Least Squares Fit", ID_LESSON_LEAST_SQUARES },
    { 45, u"End", kNoLessonCommand },
};

// The ends of the lessons, which show an empty black pane.
constexpr int kLessonEnds[] = { 11, 20, 31, 44 };

} // namespace

CGraphView::CGraphView(CPlotwiseDoc *doc, QWidget *parent)
    : QWidget(parent)
    , m_pDoc(doc)
{
    // The paint covers the whole pane: no background erase before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setCursor(Qt::ArrowCursor);
    platform::SetActiveView(this);
    if (m_pDoc)
        InstallAxisEntries(m_pDoc->m_graph, this);
    InstallGraphAccessibility();
}

CGraphView::~CGraphView() = default;

QString CGraphView::BannerText(int screen)
{
    for (const Banner &banner : kBanners)
        if (banner.screen == screen)
            return QString::fromUtf16(banner.text);
    return QString();
}

bool CGraphView::ShowsGraph(int screen)
{
    if (screen < 0 || screen > kLastScreen || !BannerText(screen).isNull())
        return false;
    for (int end : kLessonEnds)
        if (end == screen)
            return false;
    return true;
}

void CGraphView::OnDraw(platform::DrawSurface &surface)
{
    if (!m_pDoc)
        return;
    if (surface.IsPrinting() && size().isEmpty())
        return;
    // The page is laid out from the pane's logical size, as it looks; the
    // screen's picture from the device pixels the pane covers.
    const QSize client
        = surface.IsPrinting() ? size() : DeviceClientSize(size(), surface.PixelRatio());
    const int screen = m_pDoc->m_nScreen;
    if (screen < 0 || screen > kLastScreen)
        return;
    for (const Banner &banner : kBanners) {
        if (banner.screen == screen) {
            m_nLessonCommand = banner.lessonCommand;
            DrawBanner(surface, QString::fromUtf16(banner.text), client);
            return;
        }
    }
    for (int end : kLessonEnds) {
        if (end == screen) {
            surface.FillSolidRect(
                0, 0, client.width(), client.height(), surface.GetNearestColor(0x000000));
            return;
        }
    }
    DrawGraphScreen(surface, m_pDoc->m_graph, m_pDoc->m_dataSet, client);
}

double CGraphView::PixelRatio() const
{
    return devicePixelRatioF();
}

QSize CGraphView::PictureSize() const
{
    return DeviceClientSize(size(), PixelRatio());
}

QPoint CGraphView::DevicePixel(QPointF position) const
{
    const double ratio = PixelRatio();
    if (ratio == 1.0)
        return position.toPoint();
    // The pane's picture lands on the nearest whole device pixel of the
    // window, which may lie up to half a pixel either way of the pane's own
    // (fractional) device position. Rounding, with halves down, finds the
    // picture's pixel under the mouse; the small allowance keeps the
    // rounding of logical positions from tipping a half over.
    constexpr double kAllowance = 1e-6;
    return QPoint(TruncateToPixel(std::ceil(position.x() * ratio - 0.5 - kAllowance)),
        TruncateToPixel(std::ceil(position.y() * ratio - 0.5 - kAllowance)));
}

void CGraphView::EnsurePicture()
{
    const QSize client = PictureSize();
    const double ratio = PixelRatio();
    if (m_picture.size() == client && !m_picture.isNull() && m_dPictureRatio == ratio)
        return;
    m_picture = QImage(client.isEmpty() ? QSize(1, 1) : client, QImage::Format_RGB32);
    m_dPictureRatio = ratio;
    // The screen's resolution in device pixels, so that fonts are made and
    // measured as they show on the pane itself.
    m_picture.setDotsPerMeterX(qRound(logicalDpiX() * ratio * kInchesPerMetre));
    m_picture.setDotsPerMeterY(qRound(logicalDpiY() * ratio * kInchesPerMetre));
    m_picture.fill(Qt::black);
}

platform::DrawSurface CGraphView::BeginOverlay()
{
    EnsurePicture();
    platform::DrawSurface surface(&m_picture);
    surface.SetPixelRatio(m_dPictureRatio);
    return surface;
}

void CGraphView::EndOverlay(const QRect &changed)
{
    m_bBlitOnly = true;
    repaint(changed.isValid() ? changed : rect());
    m_bBlitOnly = false;
    // Every drag step ends here: the screen reader hears of the moved line.
    NotifyGraphAccessibility(*this);
}

void CGraphView::paintEvent(QPaintEvent *)
{
    if (!m_bBlitOnly) {
        EnsurePicture();
        m_picture.fill(Qt::black);
        platform::DrawSurface surface(&m_picture);
        surface.SetPixelRatio(m_dPictureRatio);
        OnDraw(surface);
        if (m_pDoc) {
            const CGraphAxes &axes = m_pDoc->m_graph;
            m_rcScreenPlot
                = QRect(axes.m_plotLeft, axes.m_plotTop, axes.m_plotWidth, axes.m_plotHeight);
        }
        // A new screen, or a line a check has put back.
        NotifyGraphAccessibility(*this);
    }
    // The picture is in device pixels: shown through a view of the same
    // pixels that carries the ratio, it lands on the screen one to one. (The
    // picture itself keeps the ratio 1, so that painters on it draw in
    // device pixels.)
    QImage shown(m_picture.constBits(), m_picture.width(), m_picture.height(),
        m_picture.bytesPerLine(), m_picture.format());
    shown.setDevicePixelRatio(m_dPictureRatio);
    QPainter painter(this);
    painter.drawImage(0, 0, shown);
    // The focus marks lie over the picture on the pane only, never in it.
    if (FocusMarksShown()) {
        painter.scale(1.0 / m_dPictureRatio, 1.0 / m_dPictureRatio);
        PaintFocusMarks(painter);
    }
}
