#include "app/kiv_core_receiver.h"
#include "tests/soak/soak.h"
#include "tests/transfer/files.h"
#include "ui/framework/animation_form.h"
#include "ui/widgets/drop_area.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QToolButton>

using namespace std::chrono_literals;
using web::Delivery;

namespace {

// No parameter block reaches these bytes of its EEPROM page.
constexpr std::size_t kSpareAt = 120;
constexpr std::size_t kCheckWordAt = 128;
constexpr qsizetype kImageBlockSize = 256;

} // namespace

// Every page differs from the last transfer's, so that one which was not moved shows.
sim::Bytes Soak::stamped(sim::Bytes eeprom)
{
    for (std::size_t page = 0; page < eeprom.size(); page += sim::kEepromPageSize) {
        sim::put(eeprom, page + kSpareAt, sim::pack(dice_.between(0, 1 << 30)));
        sim::put(eeprom, page + kCheckWordAt,
                 sim::pack(sim::crc16(sim::slice(eeprom, page, kCheckWordAt))));
    }
    return eeprom;
}

void Soak::exportSetUp()
{
    controller.setEeprom(stamped(controller.eeprom()));
    config_ = QByteArray(dice_.between(0, 6000), 'x');
    writeFile(configFile_, config_);
    press("DPB_SAVE");
}

void Soak::importSetUp()
{
    sim::Bytes setUp = firstSetUp_;
    // The pages have to cope with whatever a controller holds.
    if (dice_.chance(20))
        std::ranges::generate(setUp, [this] { return dice_.between(0, 255); });
    config_ = kConfigHeader + toByteArray(stamped(setUp));
    writeFile(configFile_, config_);
    press("DPB_OPEN");
}

void Soak::publishImage()
{
    image_.resize(dice_.between(1, 60 * kImageBlockSize));
    std::ranges::generate(image_, [this] { return static_cast<char>(dice_.between(0, 255)); });
    writeFile(imageFile_, image_);
    server().serveFirmware(image_);
}

void Soak::upgradeOnline()
{
    // An open page may hold the last image already.
    if (!find("TB_TOOL")->isEnabled())
        return;
    publishImage();
    const web::Reply downloads[]{{image_, 200, Delivery::kSlow},
                                 {image_, 200, Delivery::kCutOff},
                                 {image_, 200, Delivery::kHangUp},
                                 {image_, 500},
                                 {QByteArray(image_.size(), 'x')}};
    if (dice_.chance(40)) {
        const char* url =
            dice_.oneOf(std::array{web::kFirstMirror, web::kDownload, web::kInformation});
        server().serve(url, dice_.oneOf(downloads));
    }
    choose("TB_TOOL", "Firmware upgrade");

    // A controller that comes back ends the page, perhaps before it has loaded.
    const auto* loaded =
        child<QCheckBox>(page("FirmwareUpdatePage")->Widget(), "CB_FIRMWARE_CHECK");
    std::ignore = waitUntil(
        [&] {
            return find("TB_TOOL")->isEnabled() ||
                   (shownPage() && loaded->checkState() != Qt::Unchecked);
        },
        10s);
    press("PB_UPGRADE");
}

void Soak::upgradeLocally()
{
    // The shipped window hides the button.
    auto* button = find<QToolButton>("PB_INTERNAL");
    if (!button->isEnabled())
        return;
    publishImage();
    button->click();
}

void Soak::useLocalUpgrade(QDialog* dialog)
{
    dropFile(dialog->findChild<DropArea*>(), imageFile_);
    local_ = true;
    click(child(dialog, "PB_UPDATE"));
    // The transfer goes on behind a closed dialog.
    if (dice_.chance(30))
        pause(dice_.time(0, 100));
    else
        awaitVerdict();
    dialog->reject();
}

void Soak::awaitVerdict()
{
    QCoreApplication::sendPostedEvents(KivCoreReceiver::instance());
    require(waitUntil([this] { return !verdictDue_; }, 180s), "a transfer ends with a message");
}

bool Soak::flashed() const
{
    const sim::Upload upload = controller.upload();
    const QByteArray padding(-image_.size() & (kImageBlockSize - 1), 0);
    return upload.finished && toByteArray(upload.image) == image_ + padding &&
           upload.byteCount == upload.image.size() && !controller.inLoader();
}

void Soak::judge(const QString& message)
{
    const QByteArray file = readFile(configFile_);
    const QByteArray held = kConfigHeader + toByteArray(controller.eeprom());
    const struct {
        const char* text;
        bool truthful;
        const char* promise;
    } verdicts[]{
        {"Export Complete", file == held, "the file holds the controller's bytes"},
        {"Export Break", file == config_, "the file is as it was"},
        {"Import Complete", held == config_ && file == config_,
         "the controller holds the file's bytes"},
        {"Import Break", file == config_, "the file is as it was"},
        {"Upgrade Complete.\nPower cycle the %1.", flashed(), "the controller holds the image"},
        {"Upgrade Break", true, ""},
    };
    step("message " + message.section('\n', 0, 0));
    for (const auto& [text, truthful, promise] : verdicts) {
        if (!message.startsWith(
                QCoreApplication::translate("KivMainWindow", text).section('%', 0, 0)))
            continue;
        QString name = QString(text).section('.', 0, 0);
        if (name.startsWith("Upgrade"))
            name += local_ ? " (local)" : " (online)";
        require(truthful, "after \"" + name + "\" " + promise);
        ++tally_[name];
        verdictDue_ = local_ = false;
    }
}
