#include "app/global_cfg.h"
#include "app/string_resource.h"
#include "pages/kiv_form_error_code.h"
#include "ui/window/kiv_main_window.h"

#include <QLibraryInfo>
#include <QMenu>
#include <QTranslator>

using Window = KivMainWindow;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("ORVOWindow", text);
}

} // namespace

void KivMainWindow::BuildToolMenus()
{
    const GlobalCfg& cfg = *GlobalCfg::instance();
    // clang-format off
    AttachMenu(TB_TOOL, {
        {QT_TRANSLATE_NOOP("ORVOWindow", "Firmware upgrade"), &Window::OnUpgradeOnline, true},
        {nullptr, nullptr, true},
        {QT_TRANSLATE_NOOP("ORVOWindow", "Read Flight-Log"), &Window::OnReadFlightLog, cfg.hasFlightLog != 0},
        {QT_TRANSLATE_NOOP("ORVOWindow", "Disabled All Knob"), &Window::DisableAllKnob, cfg.hasDisableKnobs != 0},
        {QT_TRANSLATE_NOOP("ORVOWindow", "Reset to factory default"), &Window::OnMenuItemResetALL, cfg.hasFactoryReset != 0},
        {QT_TRANSLATE_NOOP("ORVOWindow", "Check For Updates..."), &Window::OnCheckForUpdates, true},
    });
    AttachMenu(DTB_ABOUT, {
        {QT_TRANSLATE_NOOP("ORVOWindow", "Info"), &Window::OnVersion, true},
        {QT_TRANSLATE_NOOP("ORVOWindow", "Error Code"), &Window::OnShowErrorCode, true},
    });
    AttachMenu(DTB_QUIB, {
        {QT_TRANSLATE_NOOP("ORVOWindow", "Change to VIDAR"), &Window::SlotQuib, true},
    });
    // clang-format on
}

void KivMainWindow::AttachMenu(QToolButton* button, const std::vector<MenuItem>& items)
{
    auto* menu = new QMenu(this);
    button->setMenu(menu);
    for (const MenuItem& item : items) {
        if (!item.text) {
            menu->addSeparator();
        } else if (item.offered) {
            QAction* action = menu->addAction(item.text, this, item.slot);
            action->setData(QByteArray(item.text));
            menuActions_ << action;
        }
    }
}

void KivMainWindow::OnMenuPopup()
{
    if (auto* button = qobject_cast<QToolButton*>(sender()))
        button->showMenu();
}

void KivMainWindow::OnMenuItemResetALL()
{
    if (GlobalCfg::instance()->hasFactoryReset)
        link_.send(MISSION_FACTORY_RESET, Request::read(CMDCLASS_RESET_ALL));
}

void KivMainWindow::OnReadFlightLog()
{
    link_.send(MISSION_FLIGHTLOG, Request::read(CMDCLASS_FLIGHTLOG));
}

// The answers reach the dialog while it is open.
void KivMainWindow::OnVersion()
{
    ReadClasses(MISSION_VERSION, {CMDCLASS_VERSION, CMDCLASS_DEVICEINFO});
    versionDialog_.exec();
}

void KivMainWindow::OnShowErrorCode()
{
    KivFormErrorCode().exec();
}

void KivMainWindow::SlotQuib()
{
    const auto answer =
        QMessageBox::information(nullptr, " ", tr("Do you really want to change to lorom!~"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes)
        return;
    link_.send(MISSION_MODEL_SWITCH, Request::write(CMDCLASS_EIGHT_INT, [](CommandRecord* record) {
                   requestData(record).bytes(std::array<std::uint8_t, 2>{1, 1});
               }));
}

void KivMainWindow::SetTranslator(QTranslator* translator)
{
    translator_ = translator;
}

// A translation that does not load leaves the texts English.
void KivMainWindow::InstallChinese(QTranslator* translator)
{
    if (translator->load(GlobalCfg::instance()->translationFile,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

void KivMainWindow::OnLanguageItemEnglish()
{
    QCoreApplication::removeTranslator(translator_);
    settings_.setLanguage(AppSettings::kEnglish);
    languageCode_ = "en";
    updater_.translateToEnglish();
}

void KivMainWindow::OnLanguageItemChinese()
{
    InstallChinese(translator_);
    settings_.setLanguage(AppSettings::kChinese);
    languageCode_ = "cn";
    updater_.translateToChinese();
}

void KivMainWindow::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

void KivMainWindow::Retranslate()
{
    GlobalCfg::instance()->setMountingImages();

    // The form's own texts for the status bar are placeholders, which must not replace a reading.
    const QString gain = HeadLockGain->text();
    retranslateUi(this);
    HeadLockGain->setText(gain);
    SetVersionRefused(versionRefused_);
    if (statusReported_)
        ShowStatusTexts();

    retranslateMenus();
    StringResource::instance()->retranslate();
    contextHelp_.ClearPainters();
    versionDialog_.retranslate();
    for (CAnimationForm* page : AllPages())
        page->retranslate();
    exportDialog_.Retranslate();
    importDialog_.Retranslate();
    localUpgrade_.Retranslate();
}

void KivMainWindow::retranslateMenus()
{
    for (const MenuPage& entry : MenuPages())
        tabMenu_.SetCaption(entry.name, Translated(entry.name));
    for (QAction* action : menuActions_)
        action->setText(Translated(action->data().toByteArray()));
}
