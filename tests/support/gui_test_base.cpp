#include "support/gui_test_base.h"

#include "app_config/environment.h"
#include "data/registered_objects/registered_objects.h"

#include <QDesktopServices>
#include <QDir>
#include <QGraphicsEffect>

namespace orv::test
{

QString describe_missing(const QObject* parent, const QString& name, const char* type)
{
    if (!parent)
        return QStringLiteral("no parent to find the %1 \"%2\" in").arg(QLatin1String(type), name);
    const QString where = QStringLiteral("%1 \"%2\"")
                              .arg(QLatin1String(parent->metaObject()->className()), parent->objectName());
    if (const QObject* other = parent->findChild<QObject*>(name))
        return QStringLiteral("\"%1\" under %2 is a %3, not a %4")
            .arg(name, where, QLatin1String(other->metaObject()->className()), QLatin1String(type));
    return QStringLiteral("no %1 named \"%2\" under %3").arg(QLatin1String(type), name, where);
}

void press(QWidget* widget, Qt::MouseButton button, QPoint pos)
{
    QTest::mousePress(widget, button, Qt::NoModifier, pos);
}

void click(QWidget* widget, Qt::MouseButton button, QPoint pos)
{
    QTest::mouseClick(widget, button, Qt::NoModifier, pos);
}

bool wait_until(const std::function<bool()>& condition, int timeout_ms)
{
    return QTest::qWaitFor(condition, timeout_ms);
}

QString screenshot_path(const QString& name, const QString& folder)
{
    QString chosen = folder;
    if (chosen.isEmpty()) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised suites are named "<prefix>/<suite>".
        chosen = test ? QString::fromUtf8(test->test_suite_name()).replace(QLatin1Char('/'), QLatin1Char('_'))
                      : QStringLiteral("outside_tests");
    }
    const QString dir = QStringLiteral(ORV_TEST_OUTPUT_DIR "/gui/") + chosen;
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name + QStringLiteral(".png");
}

QString save_screenshot(QWidget* widget, const QString& name, const QString& folder)
{
    const QString path = save_picture(widget->grab().toImage(), name, folder);
    // grab() paints at the screen's density; high-density screens show twice the pixels.
    QPixmap twice(widget->size() * 2);
    twice.setDevicePixelRatio(2);
    twice.fill(Qt::transparent);
    // The widget's own effect (the strip's shadow) paints nothing at all at twice
    // the density: that picture goes without it.
    QGraphicsEffect* effect = widget->graphicsEffect();
    const bool effect_on = effect && effect->isEnabled();
    if (effect_on)
        effect->setEnabled(false);
    widget->render(&twice, {}, {}, QWidget::DrawWindowBackground | QWidget::DrawChildren);
    if (effect_on)
        effect->setEnabled(true);
    save_picture(twice.toImage(), name + QStringLiteral("@2x"), folder);
    return path;
}

QString save_picture(const QImage& picture, const QString& name, const QString& folder)
{
    const QString path = screenshot_path(name, folder);
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
    return path;
}

QString source_pic_dir()
{
    return QStringLiteral(ORV_PACKAGE_DIR "/resources/pic");
}

PicFolderGuard::PicFolderGuard(const QString& folder) : saved_(SYS_RESOURCES_PIC_PATH)
{
    SYS_RESOURCES_PIC_PATH = folder;
}

PicFolderGuard::~PicFolderGuard()
{
    SYS_RESOURCES_PIC_PATH = saved_;
}

void GuiTest::SetUp()
{
    registered_objects::mainWindow = &port;
    // Tests never start the real browser.
    record_scheme(QStringLiteral("http"));
    record_scheme(QStringLiteral("https"));
}

void GuiTest::record_scheme(const QString& scheme)
{
    QDesktopServices::setUrlHandler(scheme, &browser, "handle");
    recorded_schemes_.append(scheme);
}

void GuiTest::TearDown()
{
    for (const QString& scheme : recorded_schemes_)
        QDesktopServices::unsetUrlHandler(scheme);
    recorded_schemes_.clear();
    registered_objects::mainWindow = nullptr;
    EXPECT_EQ(port.calls_off_gui_thread, 0);
    EXPECT_EQ(port.pending_answers(), 0u) << "answers were queued for questions never asked";
}

} // namespace orv::test
