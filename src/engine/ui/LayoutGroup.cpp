/*
 * Measures the members line by line, resizes the owner to the total if asked, then places each
 * member from the top line down and from left to right. `Members` picks who takes part, and
 * `Arrange` cuts that list into spans that `SizeOf` measures. The spans point into a vector local
 * to `Arrange`, so they must not outlive the call.
 */
#include "engine/ui/LayoutGroup.h"

#include <span>

namespace engine {
namespace {

using Line = std::span<Object* const>;

Vec2 SizeOf(Line line, float spacing) {
    // Starting at minus one gap cancels the gap added with the first member: widths 30 and 50 with
    // spacing 10 give -10 + 40 + 60 = 90. `Arrange` never passes an empty line, which would get a
    // width of -spacing.
    Vec2 size{-spacing, 0};
    for (const Object* member : line)
        size = {size.x + spacing + member->Size().x, std::max(size.y, member->Size().y)};
    return size;
}

void PlaceCorner(Object& member, Vec2 bottomLeft) {
    const Vec2 position = bottomLeft - member.LocalRect().min;
    // A member within 0.01 of its place is left alone, so a settled layout sets no positions.
    if (Distance(position, member.LocalPosition()) > 0.01f)
        member.SetLocalPosition(position);
}

} // namespace

ENGINE_COMPONENT(LayoutGroup);
ENGINE_COMPONENT(LayoutIgnore);

void LayoutGroup::Describe(Fields& fields) {
    fields("direction", direction);
    fields("columns", columns);
    fields("spacing", spacing);
    fields("padding", padding);
    fields("align", align);
    fields("fit", fit);
    if (columns < 1)
        fields.Whole().Fail("a grid needs at least one column");
}

std::vector<Object*> LayoutGroup::Members() const {
    std::vector<Object*> members;
    for (int i = 0; i < Owner().ChildCount(); ++i)
        if (Object& child = Owner().Child(i); child.IsActiveSelf() && !child.Get<LayoutIgnore>())
            members.push_back(&child);
    return members;
}

void LayoutGroup::Arrange() {
    const std::vector<Object*> members = Members();
    // Inner groups that fit their content settle first, because the measuring below reads their
    // sizes.
    for (const Object* member : members)
        if (const Handle<LayoutGroup> inner = member->Get<LayoutGroup>(); inner && inner->fit)
            inner->Arrange();

    // A row is one line, a column has one member to a line, and a grid is in between.
    const bool isRow = direction == LayoutDirection::Row;
    // This is 0 for a row without members, but then the loop below doesn't run.
    const std::size_t perLine = isRow ? members.size() : direction == LayoutDirection::Grid ? columns : 1;
    std::vector<Line> lines;
    Vec2 content{0, 0};
    for (std::size_t first = 0; first < members.size(); first += perLine) {
        lines.push_back(Line(members).subspan(first, std::min(perLine, members.size() - first)));
        const Vec2 size = SizeOf(lines.back(), spacing.x);
        content = {std::max(content.x, size.x), content.y + size.y + (first > 0 ? spacing.y : 0)};
    }

    if (fit) {
        const Vec2 needed = content + padding * 2.f;
        const Vec2 size = isRow ? Vec2(needed.x, Owner().Size().y) : Vec2(Owner().Size().x, needed.y);
        if (size != Owner().Size())
            Owner().SetSize(size);
    }

    // Read after the resize above, so that the lines are placed in the new rectangle.
    const Rect inside{Owner().LocalRect().min + padding, Owner().LocalRect().max - padding};
    // The upper edge of the content, as y grows upwards: 100 inside, 40 of content and an
    // `align.y` of 1 give min + 60 + 40.
    float top = inside.min.y + (inside.Size().y - content.y) * align.y + content.y;
    for (const Line line : lines) {
        const Vec2 size = SizeOf(line, spacing.x);
        float left = inside.min.x + (inside.Size().x - size.x) * align.x;
        for (Object* member : line) {
            PlaceCorner(*member, {left, top - size.y + (size.y - member->Size().y) * align.y});
            left += member->Size().x + spacing.x;
        }
        top -= size.y + spacing.y;
    }
}

} // namespace engine
