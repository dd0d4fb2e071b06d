#include "wizard/content_center_set.h"

#include "app/global_cfg.h"

namespace {

using Confirmation = CenterSetRecord::Confirmation;
using FailSafe = CenterSetRecord::FailSafe;

bool OffersMethods()
{
    return GlobalCfg::instance()->hasFailSafeVariant != 0;
}

Confirmation ConfirmationOf(Qt::CheckState state)
{
    if (state == Qt::PartiallyChecked)
        return Confirmation::Partial;
    return state == Qt::Checked ? Confirmation::Yes : Confirmation::No;
}

} // namespace

void CContentCenterSet::SetupContent(QWidget* host)
{
    form_.setupUi(host);
    form_.WarnCopy->hide();
    ConnectSignals();
    InitFailSafeVariant();
}

void CContentCenterSet::RetranslateContent(QWidget* host)
{
    form_.retranslateUi(host);
    InitFailSafeVariant();
}

std::array<CContentCenterSet::StickRow, StickPositions::kCount> CContentCenterSet::Sticks() const
{
    return {{{form_.SB_STICK_THRO, form_.SB_EDIT_THRO},
             {form_.SB_STICK_AILE, form_.SB_EDIT_AILE},
             {form_.SB_STICK_ELEV, form_.SB_EDIT_ELEV},
             {form_.SB_STICK_RUDD, form_.SB_EDIT_RUDD},
             {form_.SB_STICK_PITCH, form_.SB_EDIT_PITCH}}};
}

RadioChoice<FailSafe> CContentCenterSet::Methods() const
{
    return {{form_.RB_HOVER, FailSafe::Hover}, {form_.RB_GOHOME, FailSafe::GoHome}};
}

void CContentCenterSet::ConnectSignals()
{
    connect(form_.KIVPB_COPY, &QAbstractButton::clicked, this,
            &CContentCenterSet::CopyCurrentPosition2Confirmed);
    connect(form_.CB_Confirmed, &QAbstractButton::clicked, this,
            &CContentCenterSet::MakesureConfirmed);
    if (OffersMethods()) {
        for (QAbstractButton* button : Methods().buttons())
            connect(button, &QAbstractButton::clicked, this, &CContentCenterSet::FailSafeChoose);
    }
    for (const StickRow& stick : Sticks())
        connect(stick.center, &KivSpinBox::edited, this, &CContentCenterSet::FailSafeChoose);
}

void CContentCenterSet::InitFailSafeVariant()
{
    form_.groupBox_2->setVisible(OffersMethods());
    if (!OffersMethods()) {
        form_.label->setText(tr("Please set this carefully, otherwise enhanced failed-safe "
                                "function would not working as we designed."));
    }
}

CenterSetRecord CContentCenterSet::ShownRecord() const
{
    CenterSetRecord record;
    record.confirmed = ConfirmationOf(form_.CB_Confirmed->checkState());
    if (OffersMethods())
        record.method = Methods().checked().value_or(FailSafe::Hover);
    for (std::size_t i = 0; const StickRow& stick : Sticks())
        record.centers.values[i++] = static_cast<std::int16_t>(stick.center->value());
    return record;
}

void CContentCenterSet::SetFromRecord(Bytes block)
{
    const auto showing = ShowingRecord();
    const auto record = CenterSetRecord::read(ByteReader(block));
    if (record.confirmed == Confirmation::No || record.confirmed == Confirmation::Yes)
        ShowConfirmed(record.confirmed == Confirmation::Yes);
    if (OffersMethods())
        ShowMethod(record.method);
    for (std::size_t i = 0; const StickRow& stick : Sticks())
        stick.center->setValue(record.centers.values[i++]);
}

void CContentCenterSet::ShowConfirmed(bool confirmed)
{
    form_.CB_Confirmed->setChecked(confirmed);
    form_.RB_GOHOME->setEnabled(confirmed);
}

// A method that the page does not know leaves both buttons unchecked.
void CContentCenterSet::ShowMethod(FailSafe method)
{
    for (QAbstractButton* button : Methods().buttons()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    Methods().check(method);
}

void CContentCenterSet::OnUpdate(kiv_app::RealtimeModel* model)
{
    if (model == nullptr)
        return;
    const bool available = !model->stickFlag;
    const auto positions = StickPositions::read(ByteReader(model->stickBlock)).values;
    for (std::size_t i = 0; const StickRow& stick : Sticks()) {
        const int position = positions[i++];
        const bool known = available && StickPositions::inRange(position);
        stick.current->setText(known ? QString::number(position) : tr("N/A"));
    }
    form_.KIVPB_COPY->setEnabled(std::ranges::all_of(positions, StickPositions::inRange));
    form_.KIVPB_COPY->setVisible(available);
    form_.WarnCopy->setHidden(available);
}

void CContentCenterSet::CopyCurrentPosition2Confirmed()
{
    for (const StickRow& stick : Sticks())
        stick.center->setValue(stick.current->text().toInt());
    CenterSetRecord record = ShownRecord();
    record.source = CenterSetRecord::Source::Sticks;
    Send(Mission(),
         Request::writeRecord(CMDCLASS_CENTERSET, record)
             .orLog(L"CContentCenterSet.CopyCurrentPosition2Confirmed: CMDCLASS_CENTERSET\n"));
}

void CContentCenterSet::MakesureConfirmed(bool bSure)
{
    // Flying home needs confirmed centres.
    if (IsShown() && OffersMethods() && !bSure)
        Methods().check(FailSafe::Hover);
    FailSafeChoose();
}

void CContentCenterSet::FailSafeChoose()
{
    if (IsShown())
        Write(kProductId, CMDCLASS_CENTERSET, Mission());
}

void CContentCenterSet::OnReset()
{
    ReadFlagged(kProductId, CMDCLASS_CENTERSET, DefaultMission());
}

void CContentCenterSet::FillPayload(CommandRecord* record)
{
    ShownRecord().write(requestData(record));
}

void CContentCenterSet::WriteForShown()
{
    Write(kProductId, CMDCLASS_CENTERSET, MISSION_CENTERSET);
}

void CContentCenterSet::RequestForShown()
{
    Read(kProductId, CMDCLASS_CENTERSET, MISSION_CENTERSET);
}

void CContentCenterSet::OnShown()
{
    Link().poll(CMDCLASS_STICKPOS);
}
