#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/ui/grid/GridViewBase.h"

namespace Engine {

/// The component on a grid's cell template that shows one item.
template <class Item, class Context> class GridCell : public Component {
public:
    int index() const { return _index; }
    Context& context() const { return *_context; } ///< Shared by the grid and its cells.

    /// Called when the cell comes into view, and on every refresh.
    virtual void UpdateContent(const Item& item) = 0;

private:
    template <class, class> friend class GridView;

    int _index = -1;
    std::shared_ptr<Context> _context;

    REFLECT_TEMPLATE(GridCell, Component, index)
};

/// A recycling grid over a list of items.
template <class Item, class Context> class GridView : public GridViewBase {
public:
    Context& context() const { return *_context; }

    void UpdateContents(std::vector<Item> items) {
        _items = std::move(items);
        SetItemCount(int(_items.size()));
    }

private:
    void UpdateCell(SceneObject& object, int index) override {
        auto* cell = object.FindComponent<GridCell<Item, Context>>();
        if (!cell) {
            throw Error("The cell template of " + name() + " has no cell component.");
        }
        cell->_index = index;
        cell->_context = _context;
        cell->UpdateContent(_items[std::size_t(index)]);
    }

    std::vector<Item> _items;
    std::shared_ptr<Context> _context = std::make_shared<Context>();

    REFLECT_TEMPLATE(GridView, GridViewBase)
};

} // namespace Engine
