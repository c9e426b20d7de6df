// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "exercise/measurementsheet.h"
#include "grading/ownfitcheck.h"
#include "graph/graphlayout.h"
#include "graph/owndatadrawing.h"

#include <QImage>
#include <QLineF>
#include <QWidget>

#include <optional>

// The pane that shows the graph of the student's own data: the axes of its
// record, the points, the least-squares line when shown and the student's
// three-handle line, or the residual plot. It keeps the picture it painted
// and moves the line on it as the lessons' pane does: a drag step or a key
// erases the line by XOR and draws it anew, and puts back the points near
// it, so that the picture always equals a full paint. After every step the
// line's live figures (the mean squared residual and the points above and
// below) are sent with lineMoved and become the pane's accessible
// description.
//
// Keys, with the focus in the pane: 1, 2 and 3 choose the start, middle and
// end handle, Space steps through them along the line, the arrows move the
// chosen one by a pixel and Shift+arrow by ten.
class COwnDataView : public QWidget
{
    Q_OBJECT

public:
    explicit COwnDataView(QWidget *parent = nullptr);

    // The record whose title, labels and ranges frame the graph; call
    // Refresh after changing it.
    CGraphAxes &Axes() { return m_axes; }
    const CGraphAxes &Axes() const { return m_axes; }
    // The points (x across, y up), kept by the pane.
    void SetPoints(SheetPoints points);
    const SheetPoints &Points() const { return m_points; }
    // The least-squares line, drawn when given.
    void SetFitLine(const std::optional<QLineF> &line);
    // The student's line with its handles, when given.
    void SetStudentLine(const std::optional<QLineF> &line);
    std::optional<QLineF> StudentLine() const;
    // A residual plot instead: the residuals of the points from the
    // least-squares line y = intercept + slope·x against x, about the zero
    // line, without the student's line.
    void ShowResiduals(double slope, double intercept);
    void ShowData();
    bool ShowsResiduals() const { return m_bResiduals; }
    // What the picture draws: the points, or the residuals on a residual
    // plot, and the least-squares line when shown (none on a residual plot).
    const SheetPoints &ShownPoints() const { return m_bResiduals ? m_residuals : m_points; }
    std::optional<QLineF> FitLine() const { return m_fitLine; }

    // Draws the picture again in full at the next paint.
    void Refresh();

    // The handle the keys move.
    int ChosenHandle() const { return m_nChosenHandle; }
    // The student's line's figures over the points; zero without a line.
    LiveLineFigures Figures() const { return m_figures; }
    // The figures in words, as the screen reader hears them: "7 points
    // above, 8 below. Mean squared residual 8.1."
    QString FiguresText() const;

    // The picture of the last paint and the layout it was drawn with.
    const QImage &Picture() const { return m_picture; }
    const GraphLayout &Layout() const { return m_layout; }

signals:
    // A drag or key step moved the student's line.
    void lineMoved(const QLineF &line, const LiveLineFigures &figures);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    double Ratio() const;
    QPoint DevicePixel(QPointF position) const;
    // Draws the whole picture when it is out of date (or its size is).
    void EnsurePicture();
    void UpdateLines();
    bool DragStep(int handle, QPoint point);
    void UpdateFigures();

    CGraphAxes m_axes;
    SheetPoints m_points;
    SheetPoints m_residuals;
    CDataSet m_lines; // the lines only, no points
    std::optional<QLineF> m_fitLine;
    std::optional<QLineF> m_studentLine;
    bool m_bResiduals = false;
    double m_dResidualSlope = 0.0;
    double m_dResidualIntercept = 0.0;
    QImage m_picture;
    double m_dPictureRatio = 1.0;
    GraphLayout m_layout;
    COwnPointsCover m_cover;
    bool m_bPictureCurrent = false;
    LiveLineFigures m_figures;
    int m_nChosenHandle = 0;
    int m_nDragHandle = -1;
    QPoint m_ptLast;
};
