#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

// The latest data from the controller, and who is told of it. All of it lives on the GUI thread.
namespace kiv_app {

class Model;

class View {
public:
    virtual ~View() = default;
    virtual void update(Model* model) = 0;
};

class Model {
public:
    virtual ~Model() = default;

    void attach(View* view);
    void detach(View* view);
    // Tells the views in the order in which they were attached.
    void notify();

private:
    std::vector<View*> views_;
};

// A reply's data, byte for byte. The structs in app/records give it its meaning.
template <std::size_t Size>
using Block = std::array<std::uint8_t, Size>;

enum ModelId : int { kDeviceModel = 1, kEppromModel = 2, kMissionModel = 3, kRealtimeModel = 4 };

// Lets the event sink find the models without knowing who owns them.
class ModelRegistry {
public:
    // The first model of an id stays.
    void registerModel(int id, Model* model);
    Model* find(int id) const;

    template <typename Wanted>
    Wanted* find() const
    {
        return dynamic_cast<Wanted*>(find(Wanted::kId));
    }

private:
    std::unordered_map<int, Model*> models_;
};

} // namespace kiv_app
