#include "curves/CurveDlg.h"

#include "curves/logic/CurveDialogHost.h"
#include "curves/logic/CurveOkSequence.h"
#include "curves/shitu.h"
#include "platform/DataExchange.h"

#include <functional>
#include <string>
#include <utility>

namespace {

// Gives the shared OK sequence its dialog: the data exchange, the message box, the
// preview's repaint and the framework's closing OK.
class CurveDialogAdapter final : public curves::CurveDialogHost {
public:
    // `closeWithOk` is the dialog's base OnOK, which only the dialog itself can call.
    CurveDialogAdapter(platform::CDialog& dialog, std::function<void()> closeWithOk)
        : m_dialog(dialog), m_closeWithOk(std::move(closeWithOk))
    {
    }

    bool UpdateData() override { return m_dialog.UpdateData(true); }
    void MessageBox(const std::string& text) override { m_dialog.MessageBox(text); }
    // The preview exists once the main window has been set up; a dialog run without
    // it has nothing to repaint.
    void InvalidatePreview() override
    {
        if (g_pPreviewDlg)
            g_pPreviewDlg->Invalidate(true);
    }
    void CloseWithOk() override { m_closeWithOk(); }

private:
    platform::CDialog& m_dialog;
    std::function<void()> m_closeWithOk;
};

} // namespace

CCurveDlg::CCurveDlg(const platform::DialogTemplate& tmpl, const curves::CurveKind& kind,
                     std::span<const curves::CurveControl> exchange, const curves::CurveFields& fields,
                     QWidget* pParent)
    : CDialog(tmpl, pParent), m_kind(kind), m_exchange(exchange), m_fields(fields)
{
}

void CCurveDlg::DoDataExchange(platform::CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (const curves::CurveControl& control : m_exchange) {
        if (control.edit)
            platform::DDX_Text(pDX, control.id, *(m_fields.*control.edit));
        else
            platform::DDX_Radio(pDX, control.id, *(m_fields.*control.radios));
    }
}

void CCurveDlg::OnOK()
{
    CurveDialogAdapter host(*this, [this] { CDialog::OnOK(); });
    curves::RunCurveOkSequence(m_kind, m_fields, host);
}
