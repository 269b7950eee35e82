// Every text of every window shows whole, in each Chinese font the program may meet
// where SimSun is missing, at the display scale the test runs at (see
// tests/res/CMakeLists.txt): a static its wrapped text, a button, a radio and a group
// box caption their line, a message box all of its message.

#include "platform/CDialog.h"
#include "platform/DialogButton.h"
#include "platform/FontMap.h"
#include "platform/MessageBoxDialog.h"
#include "res/ui/AllTemplates.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using platform::CDialog;
using platform::ControlKind;
using platform::ControlTemplate;

const char* const kChineseFonts[] = {
    "AR PL UMing CN",          // a Song face like SimSun, Latin letters proportional
    "WenQuanYi Micro Hei",     // a sans face with wide Latin letters
    "WenQuanYi Zen Hei Mono",  // Latin letters half-width, as SimSun's
    "Noto Sans CJK SC",        // tall line height, proportional Latin
};

// The dialogs' "宋体" maps to `family` while the fixture lives.
class InChineseFont {
public:
    explicit InChineseFont(const char* family) : m_old(platform::SetChineseFamily(QString::fromUtf8(family))) {}
    ~InChineseFont() { platform::SetChineseFamily(m_old); }
    InChineseFont(const InChineseFont&) = delete;
    InChineseFont& operator=(const InChineseFont&) = delete;

private:
    QString m_old;
};

// Where a text of `widget` is drawn, and the text; an empty rectangle for a control
// that shows no text of its template.
struct TextPlace {
    QRect room;
    QString text;
    int flags;
};

TextPlace PlaceOfText(QWidget* widget)
{
    if (auto* button = qobject_cast<platform::DialogButton*>(widget))
        return {button->TextRoom(), button->text(), Qt::AlignCenter | Qt::TextShowMnemonic};
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        return {radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio), radio->text(),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic};
    }
    if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        // The caption stands on the frame, so its room ends where the frame does.
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        return {QRect(label.topLeft(), QPoint(box->rect().right() - label.left(), label.bottom())), box->title(),
                Qt::AlignLeft | Qt::TextShowMnemonic};
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull())
        return {label->contentsRect(), label->text(), int(label->alignment()) | Qt::TextWordWrap};
    return {};
}

// Why `widget`'s text does not show whole, or empty when it does.
std::string Cut(QWidget* widget)
{
    const TextPlace place = PlaceOfText(widget);
    if (place.text.isEmpty())
        return {};
    const QFontMetrics metrics = widget->fontMetrics();
    const QRect wrapped = metrics.boundingRect(place.room, place.flags, place.text);
    // Each line is a font height tall, with the leading between two lines; the
    // bounding rectangle adds the leading below the last one too, and rounds up the
    // fractional ascent and descent, neither of which holds ink.
    const int lines = std::max(1, qRound(double(wrapped.height()) / metrics.lineSpacing()));
    const QSize needed(wrapped.width(), lines * metrics.height() + (lines - 1) * std::max(0, metrics.leading()));
    if (needed.width() <= place.room.width() && needed.height() <= place.room.height())
        return {};
    return "\"" + place.text.toStdString() + "\" needs " + std::to_string(needed.width()) + " x " +
           std::to_string(needed.height()) + " pixels, has " + std::to_string(place.room.width()) + " x " +
           std::to_string(place.room.height());
}

class TextFit : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ASSERT_TRUE(QFontDatabase::hasFamily(QString::fromUtf8(GetParam()))) << "not installed"; }

    InChineseFont m_font{GetParam()};
};

TEST_P(TextFit, EveryTemplateTextShowsWhole)
{
    for (const res_test::TemplateCase& c : res_test::kAllTemplates) {
        CDialog dialog(*c.dialog);
        for (QWidget* item : dialog.Items())
            EXPECT_EQ(Cut(item), "") << "template " << c.id;
    }
}

TEST_P(TextFit, MessageBoxesShowTheirWholeText)
{
    const char* const messages[] = {
        "请键入一个数。",
        "数控系统文件中的数控系统无效,请在数控系统设置中重新选择数控系统",
        "数据输入不合理:毛坯直径应该大于曲线X坐标最大值\n如果要加工的是孔类零件请选择孔类加工",
        "宏程序已生成,但无法打开:C:\\Users\\用户\\数控 程序\\VORNA-1.1-win64\\宏程序G代码.TXT",
    };
    for (const char* message : messages) {
        platform::MessageBoxDialog box(nullptr, QStringLiteral("VORNA"), QString::fromUtf8(message));
        box.adjustSize();
        for (QWidget* child : box.findChildren<QWidget*>())
            EXPECT_EQ(Cut(child), "") << message;
    }
}

// The family without its blanks, as GoogleTest's names need.
std::string FontName(const ::testing::TestParamInfo<const char*>& font)
{
    std::string name = font.param;
    std::erase(name, ' ');
    return name;
}

INSTANTIATE_TEST_SUITE_P(ChineseFonts, TextFit, ::testing::ValuesIn(kChineseFonts), FontName);

} // namespace
