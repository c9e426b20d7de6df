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

class QPainter;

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
// chosen one by a pixel and Shift+arrow by ten, and Enter asks for the line
// to be compared with the best fit (checkRequested). Come there by the
// keyboard, the pane shows where the keys act: a magenta frame along its edge
// and a square around the chosen handle, over the picture on the screen and
// never in it. The handles are sliders for the screen reader
// (owndataaccessible.h), the chosen one spoken after each choice, key move
// and drag.
class OwnDataView : public QWidget
{
    Q_OBJECT

public:
    explicit OwnDataView(QWidget *parent = nullptr);

    // The record whose title, labels and ranges frame the graph; call
    // Refresh after changing it.
    GraphAxes &axes() { return m_axes; }
    const GraphAxes &axes() const { return m_axes; }
    // The points (x across, y up), kept by the pane.
    void setPoints(SheetPoints points);
    const SheetPoints &points() const { return m_points; }
    // The least-squares line, drawn when given.
    void setFitLine(const std::optional<QLineF> &line);
    // The student's line with its handles, when given.
    void setStudentLine(const std::optional<QLineF> &line);
    std::optional<QLineF> studentLine() const;
    // A residual plot instead: the residuals of the points from the
    // least-squares line y = intercept + slope·x against x, about the zero
    // line, without the student's line.
    void showResiduals(double slope, double intercept);
    void showData();
    bool showsResiduals() const { return m_showsResiduals; }
    // What the picture draws: the points, or the residuals on a residual
    // plot, and the least-squares line when shown (none on a residual plot).
    const SheetPoints &shownPoints() const { return m_showsResiduals ? m_residuals : m_points; }
    std::optional<QLineF> fitLine() const { return m_fitLine; }

    // Draws the picture again in full at the next paint.
    void refresh();

    // The handle the keys move.
    int chosenHandle() const { return m_chosenHandle; }
    // The student's line's figures over the points; zero without a line.
    LiveLineFigures figures() const { return m_figures; }
    // The figures in words, as the screen reader hears them: "7 points
    // above, 8 below. Mean squared residual 8.1."
    QString figuresText() const;

    // The picture of the last paint and the layout it was drawn with.
    const QImage &picture() const { return m_picture; }
    const GraphLayout &graphLayout() const { return m_layout; }
    double pictureRatio() const { return m_pictureRatio; }
    // Whether the student's line and its handles are shown.
    bool showsHandles() const { return m_studentLine && !m_showsResiduals; }
    // Where a handle lies on the picture (device pixels).
    QPoint handleDevicePixel(int handle) const;
    // Whether the focus marks are drawn over the picture now.
    bool focusMarksShown() const;

signals:
    // A drag or key step moved the student's line.
    void lineMoved(const QLineF &line, const LiveLineFigures &figures);
    // Enter in the pane: the student asks how the line compares with the
    // best fit. The pane changes nothing itself.
    void checkRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // The focus marks (graph/owndatafocus.cpp).
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Draws the focus marks over the pane (device pixels).
    void paintFocusMarks(QPainter &painter) const;
    // Shown after a key in the pane, hidden after a press of the mouse.
    void setFocusVisible(bool visible);
    double ratio() const;
    QPoint devicePixel(QPointF position) const;
    // Draws the whole picture when it is out of date (or its size is).
    void ensurePicture();
    void updateLines();
    bool dragStep(int handle, QPoint point);
    void updateFigures();

    GraphAxes m_axes;
    SheetPoints m_points;
    SheetPoints m_residuals;
    DataSet m_lines; // the lines only, no points
    std::optional<QLineF> m_fitLine;
    std::optional<QLineF> m_studentLine;
    bool m_showsResiduals = false;
    double m_residualSlope = 0.0;
    double m_residualIntercept = 0.0;
    QImage m_picture;
    double m_pictureRatio = 1.0;
    GraphLayout m_layout;
    OwnPointsCover m_cover;
    bool m_pictureCurrent = false;
    LiveLineFigures m_figures;
    int m_chosenHandle = 0;
    int m_dragHandle = -1;
    QPoint m_lastPoint;
    bool m_focusVisible = false;
};
