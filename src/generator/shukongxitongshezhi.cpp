/*
 * A dialog for choosing the CNC control from a radio group. When it opens, it reads the saved
 * selection file and checks the radio for the saved code; if the file is missing, it goes to
 * QuitForMissingSelectionFile. OK puts the chosen code into g_nCncSystem for this session without
 * writing the file. The save button writes the code to the file without changing g_nCncSystem.
 */
#include "generator/shukongxitongshezhi.h"

#include "curves/logic/CurveState.h"
#include "generator/MissingSelectionFile.h"
#include "generator/logic/CncControl.h"
#include "generator/logic/SelectionFile.h"
#include "platform/DataExchange.h"
#include "res/DialogTemplates.h"
#include "res/resource.h"

#include <optional>
#include <vector>

CCncSystemDlg::CCncSystemDlg(QWidget* pParent) : CDialog(res::kCncSystem, pParent)
{
    // The save button runs its own handler, so the dialog stays open while the user saves.
    OnClicked(IDC_SAVE_SELECTION, [this] { OnSaveSelection(); });
}

void CCncSystemDlg::DoDataExchange(platform::CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    platform::DDX_Radio(pDX, IDC_GUANGSHU, m_nSystem);
}

bool CCncSystemDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const std::optional<int> code = generator::ReadSelectionFile();
    if (!code) {
        QuitForMissingSelectionFile(*this);
        return true;
    }
    // The ids have a gap (no 1009): a code finds its radio by the group's order.
    const std::vector<int> radios = RadioGroup(IDC_GUANGSHU);
    // A code that maps to no control leaves every radio as it was.
    if (const std::optional<generator::CncControl> control = generator::CncControlOfCode(*code)) {
        // RadioOfCncControl gives a position in the group, not an id. Example: the control at
        // position 1 checks the group's second button, whatever its id.
        const int checked = radios[generator::RadioOfCncControl(*control)];
        CheckDlgButton(checked, true);
        for (const int id : radios) {
            if (id != checked)
                CheckDlgButton(id, false);
        }
    }
    return true;
}

void CCncSystemDlg::OnOK()
{
    UpdateData(true);
    // The radio index is turned back into a file code by CncCodeOfRadio; this reverses the mapping
    // used when the dialog opened.
    g_nCncSystem = generator::CncCodeOfRadio(m_nSystem);
    CDialog::OnOK();
}

void CCncSystemDlg::OnSaveSelection()
{
    UpdateData(true);
    if (!generator::WriteSelectionFile(generator::CncCodeOfRadio(m_nSystem))) {
        MessageBox("保存失败：无法写入数控系统文件");
        return;
    }
    MessageBox("保存已经生效");
}
