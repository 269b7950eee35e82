/*
 * The preview pane keeps its view in shared globals: the buttons move the origin or change the
 * scale, then ask for a repaint. Each paint composes a picture from the formula, the z range, the
 * scale and the origin. It copies the picture's measured radii into the globals the generator
 * reads, then draws guides, labels, curve and values on an off-screen canvas and copies that to
 * the window.
 */
#include "curves/shitu.h"

#include "curves/logic/CurveState.h"
#include "curves/logic/PreviewPicture.h"
#include "curves/logic/PreviewView.h"
#include "platform/FontMap.h"
#include "platform/MemoryCanvas.h"
#include "res/DialogTemplates.h"
#include "res/resource.h"

#include <QPainter>

#include <vector>

namespace {

constexpr int kPenWidth = 2;
constexpr int kTextPointSize = 15;

void DrawLines(platform::MemoryCanvas& canvas, const std::vector<curves::PreviewLine>& lines)
{
    for (const curves::PreviewLine& line : lines) {
        canvas.SelectPen(QColor::fromRgb(line.rgb), kPenWidth);
        canvas.Line(line.x1, line.y1, line.x2, line.y2);
    }
}

void DrawTexts(platform::MemoryCanvas& canvas, const std::vector<curves::PreviewText>& texts)
{
    for (const curves::PreviewText& text : texts)
        canvas.TextOut(text.x, text.y, text.text);
}

} // namespace

CCurvePreviewDlg* g_pPreviewDlg = nullptr;

CCurvePreviewDlg::CCurvePreviewDlg(QWidget* parent) : CDialog(res::kPreview, parent)
{
    OnClicked(IDC_Z_MINUS, [this] { OnZMinus(); });
    OnClicked(IDC_Z_PLUS, [this] { OnZPlus(); });
    OnClicked(IDC_X_PLUS, [this] { OnXPlus(); });
    OnClicked(IDC_X_MINUS, [this] { OnXMinus(); });
    OnClicked(IDC_ZOOM_IN, [this] { OnZoomIn(); });
    OnClicked(IDC_ZOOM_OUT, [this] { OnZoomOut(); });
    Create();
}

CCurvePreviewDlg::~CCurvePreviewDlg()
{
    // The window goes with its parent; nobody may reach it through the state afterwards.
    if (g_pPreviewDlg == this)
        g_pPreviewDlg = nullptr;
}

bool CCurvePreviewDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_brBack = QBrush(Qt::black);
    QPalette background = palette();
    background.setBrush(backgroundRole(), m_brBack);
    setPalette(background);
    setAutoFillBackground(true);
    // Every initialisation puts the origin back here, so pans made before are lost and later pans
    // count from this point.
    g_fPreviewOriginX = 300.0f;
    g_fPreviewOriginY = 400.0f;
    return true;
}

void CCurvePreviewDlg::OnOK()
{
}

void CCurvePreviewDlg::OnCancel()
{
}

void CCurvePreviewDlg::paintEvent(QPaintEvent*)
{
    OnPaint();
}

void CCurvePreviewDlg::OnPaint()
{
    const curves::PreviewPicture picture = curves::ComposePreviewPicture(
        {g_strFormulaX, g_fZStart, g_fZEnd, g_fPreviewScale, g_fPreviewOriginX, g_fPreviewOriginY});
    // Painting is the measurement the generator reads.
    if (picture.measured) {
        // Without a measurement the globals keep the values of an earlier paint.
        g_fCurveXStart = picture.measured->xStart;
        g_fCurveXEnd = picture.measured->xEnd;
        g_fCurveXMax = picture.measured->xMax;
        g_fCurveXMin = picture.measured->xMin;
    }
    platform::MemoryCanvas canvas(width(), height());
    canvas.SetViewportOrg(picture.originX, picture.originY);
    // The drawing order sets what lies on top: guides first, then labels, then the curve over
    // both, and the values last.
    DrawLines(canvas, picture.guides);
    canvas.SetTextColors(Qt::white, Qt::black, true);
    canvas.SelectFont(platform::DialogFont("宋体", kTextPointSize));
    DrawTexts(canvas, picture.labels);
    DrawLines(canvas, picture.curve);
    DrawTexts(canvas, picture.values);
    // The finished image goes to the window in one piece, at its top-left corner.
    QPainter(this).drawImage(0, 0, canvas.Finish());
}

void CCurvePreviewDlg::OnZMinus()
{
    // Each press moves the origin by 20 pixels: from (300, 400), this press gives (320, 400), and
    // OnXPlus gives (300, 380).
    Pan(+curves::kPreviewPanStep, 0);
}

void CCurvePreviewDlg::OnZPlus()
{
    Pan(-curves::kPreviewPanStep, 0);
}

void CCurvePreviewDlg::OnXPlus()
{
    Pan(0, -curves::kPreviewPanStep);
}

void CCurvePreviewDlg::OnXMinus()
{
    Pan(0, +curves::kPreviewPanStep);
}

void CCurvePreviewDlg::OnZoomIn()
{
    Zoom(curves::ZoomedIn(g_fPreviewScale));
}

void CCurvePreviewDlg::OnZoomOut()
{
    Zoom(curves::ZoomedOut(g_fPreviewScale));
}

// The pan buttons have no limits.
void CCurvePreviewDlg::Pan(float dx, float dy)
{
    g_fPreviewOriginX += dx;
    g_fPreviewOriginY += dy;
    Invalidate(true);
}

// A press that leaves the scale as it is causes no painting.
void CCurvePreviewDlg::Zoom(std::optional<float> scale)
{
    if (!scale)
        return;
    // Zooming in then out does not return the scale exactly: 1 becomes 1.1, then 1.1 - 0.11 =
    // 0.99.
    g_fPreviewScale = *scale;
    Invalidate(true);
}
