#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Rect.h"

namespace morvane {

// Shows a list of models, a row each, and follows it as it is reordered. A Row is a component with the
// model in `data` and an `initData(position)` that draws it; a Model keeps its row's object in `uiItem`.
template <class Row, class Model>
class RowList : public Component {
public:
    using List = std::vector<std::unique_ptr<Model>>;

    ObjectTemplate rowTemplate;
    Ref<SceneObject> container;

    // The list has to outlive this component.
    void initWithData(const List& list) {
        list_ = &list;
        while (listuiitem.size() > list.size()) {
            listuiitem.back()->Object().Destroy();
            listuiitem.pop_back();
        }
        for (int position = 0; position < std::ssize(list); ++position) addItem(*list[position], position);
    }

    void addItem(Model& model, int position) {
        while (position >= std::ssize(listuiitem)) {
            listuiitem.emplace_back(Instantiate(rowTemplate, *container).template Get<Row>());
        }
        Place(listuiitem[position]->Object(), position);
        Bind(model, position);
    }

    void updateItem(Model& model, int position) {
        position < std::ssize(listuiitem) ? Bind(model, position) : addItem(model, position);
    }

    void updateList() {
        for (int position = 0; position < Count(); ++position) updateItem(*(*list_)[position], position);
    }

protected:
    int Count() const { return list_ ? static_cast<int>(list_->size()) : 0; }
    // Sizes and positions a row, and makes the container reach to its end.
    virtual void Place(SceneObject& row, int position) = 0;

private:
    void Bind(Model& model, int position) {
        Row& row = *listuiitem[position];
        model.uiItem = row.Object();
        row.data = model;
        row.initData(position);
    }

    const List* list_ = nullptr;
    std::vector<Ref<Row>> listuiitem;
};

// A RowList that runs downwards. Its rows are anchored at the top of the container.
template <class Row, class Model>
class ColumnList : public RowList<Row, Model> {
public:
    float hItem = 83.0f;
    // The container is at least this high, and a list that leaves a row's room is centred in that.
    float leastHeight = 0.0f;

private:
    void Place(SceneObject& row, int position) override {
        const float spare = leastHeight - hItem * static_cast<float>(this->Count());
        const float top = (spare >= hItem ? spare / 2 : 0.0f) + hItem * static_cast<float>(position);
        row.SetLocalPosition({0.0f, -top - hItem / 2});
        SetHeight(row, hItem);
        SetHeight(*this->container, std::max(leastHeight, top + hItem));
    }

    static void SetHeight(SceneObject& object, float height) {
        auto& rect = object.Get<Rect>();
        rect.SetSize({rect.Size().x, height});
    }
};

}  // namespace morvane
