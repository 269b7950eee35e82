// Test main for widget tests: one QApplication for the whole run, on the offscreen
// platform unless the command line asks for another. Two options of our own come
// before GoogleTest's:
//   --platform=NAME  Qt's platform plugin, e.g. windows for the real Windows one
//   --scale=FACTOR   Qt's scale factor, a display scale of FACTOR × 100 %
// They are taken from the command line, not the environment, because Wine does not
// hand QT_ variables to Windows programs.
#include <QApplication>
#include <gtest/gtest.h>

#include <string_view>

namespace {

// Takes `--name=value` out of argv; the value, or `fallback` when it is not there.
const char* TakeOption(int& argc, char** argv, std::string_view name, const char* fallback)
{
    const char* value = fallback;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.size() > name.size() + 3 && arg.substr(0, 2) == "--" && arg.substr(2, name.size()) == name &&
            arg[name.size() + 2] == '=')
            value = argv[i] + name.size() + 3;
        else
            argv[kept++] = argv[i];
    }
    argv[kept] = nullptr;
    argc = kept;
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", TakeOption(argc, argv, "platform", "offscreen"));
    if (const char* scale = TakeOption(argc, argv, "scale", nullptr))
        qputenv("QT_SCALE_FACTOR", scale);
#ifdef VORNA_TEST_FONT_DIR
    qputenv("QT_QPA_FONTDIR", VORNA_TEST_FONT_DIR);
#endif
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
