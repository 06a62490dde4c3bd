// Splash window, terms dialog and the placement helpers.
#include "onboarding_fixture.h"

#include "data/window_object/messages.h"
#include "ui/onboarding/screen_geometry.h"
#include "ui/onboarding/splash_window.h"
#include "ui/onboarding/terms_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace orv::test
{

// Openers named as the windows whose translation context the terms dialog borrows.
class WelcomeWindow : public QWidget
{
    Q_OBJECT
};
// Q_OBJECT gives the class its own meta-object name; without it the meta-object would report
// QWidget. Because the macro is used in a .cpp file, the .moc include at the end is required.
class SettingsWindow : public QWidget
{
    Q_OBJECT
};

namespace
{

TEST(ScreenGeometry, CentresWithFloorDivisionAndScalesByTheSmallerRatio)
{
    // Half the free space on each side: (1920 - 400) / 2 = 760 and (1080 - 200) / 2 = 440.
    EXPECT_EQ(centered_position({1920, 1080}, {400, 200}), QPoint(760, 440));
    EXPECT_EQ(centered_position({1366, 768}, {450, 550}), QPoint(458, 109));
    // A window larger than the screen gets a negative offset, rounded down: (300 - 401) / 2 is
    // -50.5 and becomes -51, and -0.5 becomes -1. Plain C++ integer division would give -50 and 0.
    EXPECT_EQ(centered_position({300, 300}, {401, 301}), QPoint(-51, -1));
    // The height decides in both cases: the extra width of 3840 does not raise the scale above
    // 1080 / 1080 = 1.0, and 1366 x 768 gives about 0.711.
    EXPECT_DOUBLE_EQ(screen_scale({3840, 1080}), 1.0);
    EXPECT_DOUBLE_EQ(screen_scale({1366, 768}), 768 / 1080.0);
}

class SplashTest : public OnboardingFixture
{
};

TEST_F(SplashTest, ShowsNameStatusAndVersionAndKeepsUnknownKeys)
{
    // Name and version are set before the splash is built, because its labels are checked without
    // any further update.
    QApplication::setApplicationName(QStringLiteral("Orvantel"));
    QApplication::setApplicationVersion(QStringLiteral("0.8.8"));
    SplashWindow splash;
    EXPECT_EQ(splash.size(), QSize(400, 200));
    EXPECT_EQ(splash.pos(), centered_position(primary_screen_size(), splash.size()));
    auto* status = splash.findChild<QLabel*>(QStringLiteral("loading_label"));
    // No translator is installed yet, so the status shows the key itself.
    EXPECT_EQ(status->text(), QStringLiteral("loading"));
    EXPECT_EQ(splash.findChild<QLabel*>(QStringLiteral("version_label"))->text(),
              QStringLiteral("Version 0.8.8"));
    EXPECT_FALSE(splash.findChild<QLabel*>(QStringLiteral("logo_label"))->pixmap().isNull());

    // The language arrives after the window was built; the text is looked up at each
    // update_loading call, so the existing splash picks it up.
    use_language(QStringLiteral("en"));
    splash.update_loading(QStringLiteral("loading_ui"));
    EXPECT_EQ(status->text(), QStringLiteral("Preparing the interface…"));
    splash.update_loading(QStringLiteral("no_such_key"));
    EXPECT_EQ(status->text(), QStringLiteral("no_such_key"));
    // The same string that update_loading translated is shown unchanged here, since this method
    // takes finished text rather than a key.
    splash.update_loading_text(QStringLiteral("loading_ui"));
    EXPECT_EQ(status->text(), QStringLiteral("loading_ui"));

    // Hidden for the wizard and shown again: same place, same text.
    splash.show();
    const QPoint where = splash.pos();
    splash.hide();
    splash.show();
    EXPECT_EQ(splash.pos(), where);
    EXPECT_EQ(status->text(), QStringLiteral("loading_ui"));
}

TEST_F(SplashTest, WithoutALogoTheRestIsBuilt)
{
    // Must be set before the splash is built, which is when the logo is loaded. The fixture's
    // SetUp sets the path again for the next test.
    SYS_RESOURCES_PIC_PATH = dir_.filePath(QStringLiteral("no_pictures"));
    SplashWindow splash;
    EXPECT_TRUE(splash.findChild<QLabel*>(QStringLiteral("logo_label"))->pixmap().isNull());
    EXPECT_EQ(splash.findChild<QLabel*>(QStringLiteral("loading_label"))->text(), QStringLiteral("loading"));
}

TEST_F(SplashTest, ScreenshotsInEachLanguage)
{
    QApplication::setApplicationName(QStringLiteral("Orvantel"));
    QApplication::setApplicationVersion(QStringLiteral("0.8.8"));
    for (const char* lang : {"en", "zh_CN", "ja"}) {
        use_language(QString::fromLatin1(lang));
        SplashWindow splash;
        splash.update_loading(QStringLiteral("loading_excel"));
        save_screenshot(shown(&splash), QStringLiteral("splash_%1").arg(QLatin1String(lang)));
        auto* status = find<QLabel>(&splash, QStringLiteral("loading_label"));
        EXPECT_TRUE(shows(
            status, Messages::get_text(QStringLiteral("SplashWindow"), QStringLiteral("loading_excel"))));
        // If the translation were missing, the lookup could give the key on both sides of the
        // check above, which would then pass; this line rules that out.
        EXPECT_NE(status->text(), QStringLiteral("loading_excel"));
        EXPECT_TRUE(shows(find<QLabel>(&splash, QStringLiteral("name_label")), QStringLiteral("Orvantel")));
        EXPECT_TRUE(
            shows(find<QLabel>(&splash, QStringLiteral("version_label")), QStringLiteral("Version 0.8.8")));
        EXPECT_FALSE(find<QLabel>(&splash, QStringLiteral("logo_label"))->pixmap().isNull());
    }
}

class TermsTest : public OnboardingFixture
{
  protected:
    // Writes the agreement for one language below the temporary folder. The file is closed when
    // the function returns, so its content is on disk before a dialog reads it.
    void put_terms(const QString& folder, const QByteArray& html)
    {
        const QString dir = dir_.filePath(QStringLiteral("resources/doc/") + folder);
        QDir().mkpath(dir);
        QFile file(dir + QStringLiteral("/user_agreement.html"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
    }

    // Builds a new dialog for each call, so the current UI_LOCALE applies, and returns plain text:
    // "<p>English terms</p>" comes back as "English terms".
    QString shown_text(QWidget* opener)
    {
        TermsDialog dialog(opener);
        dialog.set_terms();
        return dialog.findChild<QTextEdit*>(QStringLiteral("text_edit"))->toPlainText();
    }

    void SetUp() override
    {
        OnboardingFixture::SetUp();
        // Has to follow the base SetUp, which points this path at the package's resources and
        // would overwrite the temporary one.
        SYS_RESOURCES_PATH = dir_.filePath(QStringLiteral("resources"));
    }
};

TEST_F(TermsTest, PicksTheLanguageThenItsBaseThenEnglish)
{
    WelcomeWindow opener;
    put_terms(QStringLiteral("en"), "<p>English terms</p>");
    put_terms(QStringLiteral("zh"), "<p>中文条款</p>");
    // The zh_CN folder exists but holds no document, so the search must look for the file and not
    // just the folder to reach zh.
    QDir().mkpath(dir_.filePath(QStringLiteral("resources/doc/zh_CN")));

    UI_LOCALE = QStringLiteral("zh_CN");
    EXPECT_EQ(shown_text(&opener), QStringLiteral("中文条款"));
    // There is neither a ja folder nor a shorter base to try, so the English text is the last
    // resort.
    UI_LOCALE = QStringLiteral("ja");
    EXPECT_EQ(shown_text(&opener), QStringLiteral("English terms"));
}

TEST_F(TermsTest, WithoutAnyDocumentTheDialogOpensEmptyAndCloses)
{
    SettingsWindow opener;
    UI_LOCALE = QStringLiteral("en");
    TermsDialog dialog(&opener);
    dialog.set_terms();
    EXPECT_TRUE(dialog.findChild<QTextEdit*>(QStringLiteral("text_edit"))->toPlainText().isEmpty());
    // exec() blocks until the dialog closes, so the click is queued beforehand and runs once the
    // dialog's event loop starts.
    QTimer::singleShot(0, &dialog,
                       [&] { dialog.findChild<QPushButton*>(QStringLiteral("confirm_button"))->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

TEST_F(TermsTest, TextsComeFromTheOpenersContext)
{
    use_language(QStringLiteral("ja"));
    WelcomeWindow wizard;
    SettingsWindow settings;
    // Both openers must lead to the same Japanese texts, although each is looked up under a
    // different context.
    for (QWidget* opener : std::initializer_list<QWidget*>{&wizard, &settings}) {
        TermsDialog dialog(opener);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("利用規約"));
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("confirm_button"))->text(),
                  QStringLiteral("閉じる"));
    }
    // A plain QWidget names no context with these texts, so the title falls back to its key even
    // with Japanese installed.
    QWidget stranger;
    TermsDialog dialog(&stranger);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("terms_title"));
}

} // namespace
} // namespace orv::test

#include "splash_and_terms_test.moc"
