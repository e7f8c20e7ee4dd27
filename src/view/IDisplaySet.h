#pragma once

class CRenderer;

// The displays the view draws with, one per display category. They are built above the view, so
// that the view knows them only as renderers.
class IDisplaySet {
public:
    virtual ~IDisplaySet() = default;
    // The display of a category; the universal display for any other number.
    virtual CRenderer& RendererOf(int nCategory) const = 0;
};
