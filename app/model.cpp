#include "app/model.h"

#include <algorithm>

namespace kiv_app {

void Model::attach(View* view)
{
    views_.push_back(view);
}

void Model::detach(View* view)
{
    if (const auto entry = std::ranges::find(views_, view); entry != views_.end())
        views_.erase(entry);
}

void Model::notify()
{
    for (View* view : views_)
        view->update(this);
}

void ModelRegistry::registerModel(int id, Model* model)
{
    if (model)
        models_.try_emplace(id, model);
}

Model* ModelRegistry::find(int id) const
{
    const auto entry = models_.find(id);
    return entry == models_.end() ? nullptr : entry->second;
}

} // namespace kiv_app
