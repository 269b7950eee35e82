// What every dialog template must hold for the dialog built from it to work.

#include "res/resource.h"
#include "res/ui/AllTemplates.h"

#include <QFile>
#include <gtest/gtest.h>

#include <set>

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using res_test::kAllTemplates;
using res_test::TemplateCase;

// Pictures are looked up in the Qt resources by kind and resource id, so an icon with resource id
// 128 maps to ":/res/Icon/128"; every kind other than Icon maps to the Bitmap folder.
QString PicturePath(const ControlTemplate& control)
{
    const char* type = control.kind == ControlKind::Icon ? "Icon" : "Bitmap";
    return QString(":/res/%1/%2").arg(type).arg(control.resourceId);
}

TEST(DialogTemplate, ControlsHaveUniqueIdsAndLieInsideTheDialog)
{
    for (const TemplateCase& c : kAllTemplates) {
        SCOPED_TRACE(c.id);
        const DialogTemplate& dialog = *c.dialog;
        EXPECT_EQ(dialog.id, c.id);
        EXPECT_FALSE(dialog.controls.empty());
        std::set<int> ids;
        for (const ControlTemplate& control : dialog.controls) {
            SCOPED_TRACE(control.text);
            // Controls marked IDC_STATIC may share their id, so only the other ids must be unique.
            if (control.id != IDC_STATIC) {
                EXPECT_TRUE(ids.insert(control.id).second) << "id " << control.id << " twice";
            }
            EXPECT_GE(control.x, 0);
            EXPECT_GE(control.y, 0);
            EXPECT_GT(control.cx, 0);
            EXPECT_GT(control.cy, 0);
            // Each control must start at a non-negative origin, have a positive size and end
            // within the dialog's width and height.
            EXPECT_LE(control.x + control.cx, dialog.cx);
            EXPECT_LE(control.y + control.cy, dialog.cy);
        }
    }
}

TEST(DialogTemplate, PicturesNameExistingResources)
{
    for (const TemplateCase& c : kAllTemplates) {
        SCOPED_TRACE(c.id);
        for (const ControlTemplate& control : c.dialog->controls) {
            if (control.kind == ControlKind::Bitmap || control.kind == ControlKind::Icon) {
                EXPECT_TRUE(QFile::exists(PicturePath(control))) << PicturePath(control).toStdString();
            }
        }
    }
}

} // namespace
