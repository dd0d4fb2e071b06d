#pragma once

#include "app/requester.h"

#include <QGraphicsWidget>
#include <QScopedValueRollback>
#include <QWidget>

class QAbstractButton;
class QAbstractSlider;

// The base of every page: a form in a graphics scene, faded in and out by its opacity, and the
// habits by which pages talk to the controller.
class CAnimationForm : public QGraphicsWidget {
    Q_OBJECT

public:
    static constexpr qreal kShownOpacity = 0.9;
    // Some pages may read a little before they are shown.
    static constexpr qreal kNearlyShownOpacity = 0.7;

    CAnimationForm(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                   MissionCode mission = MISSION_NONE, MissionCode defaultMission = MISSION_NONE,
                   QWidget* innerParent = nullptr);
    ~CAnimationForm() override;

    // The root of the page's form.
    QWidget* Widget() { return &inner_; }
    bool IsShown() const { return opacity() > kShownOpacity; }

    // Whether the page has been shown this controller's values. Until it has, a write would replace
    // them with whatever the form holds, so the page reads instead.
    bool IsFilled() const { return filled_; }
    void ForgetRecord() { filled_ = false; }

    // Marks the controls whose values differ from those last read.
    virtual void MarkChanged() {}
    virtual void FillPayload(CommandRecord* /*record*/) {}
    // The toolbar's WRITE and READ.
    virtual void WriteForShown() = 0;
    virtual void RequestForShown() = 0;
    virtual void OnShown() {}
    // Applies the current language. It changes texts only, never a value.
    virtual void retranslate() {}

    // A write of this class that FillPayload fills.
    Request PayloadRequest(CmdClass cmdClass);

    static void HighlightWidget(bool same, QWidget* widget);
    static void HighlightLabel(bool same, QWidget* widget);
    // A slider has no text of its own that could show the mark.
    static void HighlightSlider(bool same, QAbstractSlider* slider, QWidget* readout);
    // Of a group whose choice differs, only the checked button is marked.
    static void HighlightChoice(bool same, const QList<QAbstractButton*>& buttons);

public slots:
    void OnBegin();

signals:
    void signalEntry();

protected:
    static constexpr QMarginsF kPageMargins{7, 7, 7, 7};

    // Puts the inner widget into the scene. Called once, after the form is set up.
    void SetupProxy(const QMarginsF& margins = kPageMargins);

    MissionCode Mission() const { return mission_; }
    MissionCode DefaultMission() const { return defaultMission_; }
    const Requester& Link() const { return link_; }

    void Write(ProductId productId, CmdClass cmdClass, MissionCode mission);
    void Read(ProductId productId, CmdClass cmdClass, MissionCode mission);
    // Asks for the block's default values.
    void ReadFlagged(ProductId productId, CmdClass cmdClass, MissionCode mission);
    void Send(MissionCode mission, const Request& request);
    // False when the batch was not taken.
    bool SendBatch(MissionCode mission, const std::vector<Request>& requests);

    // Opens every function that fills the page from the controller. While the result lives the page
    // sends nothing, so a half-filled form never goes back.
    [[nodiscard]] QScopedValueRollback<bool> ShowingRecord();

    // Calls `write` at the end of a drag that changed the value, and for each key or wheel step.
    template <typename Page>
    void WriteOncePerDrag(QAbstractSlider* slider, void (Page::*write)())
    {
        WriteOncePerDrag(slider, [this, write] { (static_cast<Page*>(this)->*write)(); });
    }
    // A page that tells the two apart gives `writeDragged` for the end of a drag.
    void WriteOncePerDrag(QAbstractSlider* slider, const std::function<void()>& write,
                          const std::function<void()>& writeDragged = {});

    // Moves a slider to the controller's value, unless the user is holding it.
    static void ShowOnSlider(QAbstractSlider* slider, int value);

    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    bool MaySend(const Request& request);
    void SendFor(ProductId productId, MissionCode mission, const Request& request);
    void DragBegin(const QAbstractSlider* slider);
    void DragEnd(const QAbstractSlider* slider, const std::function<void()>& write) const;

    QWidget inner_;
    Requester link_;
    MissionCode mission_;
    MissionCode defaultMission_;
    bool showingRecord_ = false;
    bool filled_ = false;
    int dragStart_ = 0;
};
