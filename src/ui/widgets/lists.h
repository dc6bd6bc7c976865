/// Lists that fill themselves from data, reusing the views that they made before and hiding the surplus.
#pragma once

#include "engine/ui/widget.h"

namespace duskhold {

/// The views of one row or list. They are never destroyed, so a longer list later finds them again.
template <class View>
class ReusedViews {
public:
    /// Calls `fill(view, record)` for each record in order. New views are made under `anchor` from `arguments`.
    template <class Records, class Fill, class... Arguments>
    void Show(engine::WidgetCore& anchor, const Records& records, Fill fill, const Arguments&... arguments) {
        std::size_t index = 0;
        for (const auto& record : records) {
            if (index == views.size())
                views.emplace_back(anchor.AddChild<View>(name + '_' + std::to_string(index), arguments...));
            const engine::Ref<View> view = views[index++];
            fill(*view, record);
            view->Show();
        }
        for (; index < views.size(); ++index)
            views[index]->Hide();
    }

    /// The hidden ones too.
    const std::vector<engine::Ref<View>>& All() const { return views; }

    /// Views are named by this and their index: "cell_0".
    std::string name = "cell";

private:
    std::vector<engine::Ref<View>> views;
};

/// One entry of an `AutoListGeneric`. It builds itself in `OnAttach`, usually as `Theme::Card(*this)`.
template <class T>
class AutoElementGenericView : public engine::Widget {
public:
    using Data = T;

    virtual void SetData(T data) {
        property = std::move(data);
        OnSetData();
    }
    const T& GetData() const { return property; }

protected:
    AutoElementGenericView() { FillX(); }
    virtual void OnSetData() = 0;

    T property{};
};

/// A column of views, one to a record; `AsRow` and `AsGrid` rearrange it. Put it in a `Theme::ScrollList` to scroll.
template <class View, class Data = typename View::Data>
class AutoListGeneric : public engine::WidgetOf<AutoListGeneric<View, Data>> {
public:
    AutoListGeneric() { this->AsColumn(10).FillX(); }

    void InitOrUpdateView(const std::vector<Data>& datas) {
        if (emptyObj)
            emptyObj->Show(datas.empty());
        iconViews.Show(anchor ? *anchor : *this, datas, [](View& view, const Data& data) { view.SetData(data); });
    }

    /// The parent of the views, where that is not the list itself.
    engine::Ref<engine::Widget> anchor;
    /// Shown while there is nothing to list.
    engine::Ref<engine::Widget> emptyObj;
    ReusedViews<View> iconViews;
};

} // namespace duskhold
