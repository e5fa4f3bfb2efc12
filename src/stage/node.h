#pragma once
// Display objects: the tree that a screen is made of.
//
// Every object has a name, a parent, children in paint order, a visible flag, a position
// relative to its parent, an alpha and an optional flat tint. Four kinds exist: clips (numbered
// frames; a panel is a clip with named children and no frame art), text fields, buttons and
// shapes (vector art). Objects are held by shared_ptr so that a handler running while its screen
// is replaced never touches freed memory; the stage skips objects that left the tree.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/art.h"
#include "stage/geometry.h"

namespace stage {

enum class NodeKind { Clip, Text, Button, Shape };
const char* kindName(NodeKind kind);

enum class InputKind { Press, Release, Tap };

class Node;

struct InputEvent {
    InputKind kind = InputKind::Tap;
    Node* target = nullptr;   // the object the finger was on
    Node* current = nullptr;  // the object whose handler runs (the target or a panel holding it)
};

using InputHandler = std::function<void(const InputEvent&)>;

// Where a clip's frame puts one of its parts, composed before the part's own transform.
struct Placement {
    std::string part;
    double x = 0;
    double y = 0;
    double rotation = 0;  // degrees, clockwise on screen
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
};

// What a clip draws on one frame: the parts it shows and where. With `keepOthers`, parts not
// listed show where they stand; without it, only the listed parts show. A `stop` frame halts a
// playing clip when it is entered.
struct Frame {
    std::vector<Placement> parts;
    bool keepOthers = false;
    bool stop = false;
};

class Node {
public:
    explicit Node(std::string name = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    virtual NodeKind kind() const = 0;

    // Names the object's own art as it stands (a shape's primitives, a text's words, box and
    // style): a new number every time it changes, never one an earlier art of any object had,
    // so a painter may keep what it drew under this number.
    std::uint64_t artVersion() const { return artVersion_; }

    const std::string& name() const { return name_; }
    // A framed clip places its parts by name: a new name may move the part, or take it off the
    // frame.
    void setName(std::string name) {
        if (name_ != name) ++changes_;
        name_ = std::move(name);
    }
    Node* parent() const { return parent_; }

    // --- tree ---------------------------------------------------------------------------
    // Adds on top of the existing children (or at `index` in paint order) and returns it.
    template <class T>
    T& add(std::shared_ptr<T> child) {
        T& ref = *child;
        insert(std::move(child), children_.size());
        return ref;
    }
    template <class T>
    T& addAt(std::shared_ptr<T> child, std::size_t index) {
        T& ref = *child;
        insert(std::move(child), index);
        return ref;
    }
    // Takes the child out of the tree; false if it is not a child of this object.
    bool remove(const Node& child);
    void removeFromParent();
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    std::shared_ptr<Node> self() const;  // the shared_ptr the parent holds; null for a root
    // The first child with this name, in paint order.
    Node* child(std::string_view name) const;
    // A dotted path of child names below this object, e.g. "overScore_mc.scoreBall1_mc".
    Node* find(std::string_view path) const;
    // The dotted path from the topmost ancestor (excluded) down to this object.
    std::string path() const;
    const Node& top() const;

    // --- state --------------------------------------------------------------------------
    bool visible() const { return visible_; }
    void setVisible(bool v) {
        if (visible_ != v) ++changes_;
        visible_ = v;
    }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // This object and every ancestor are visible.
    bool showing() const;

    double x() const { return x_; }
    double y() const { return y_; }
    void setPosition(double x, double y) {
        if (x_ != x || y_ != y) ++changes_;
        x_ = x;
        y_ = y;
    }
    double rotation() const { return rotation_; }
    void setRotation(double degrees) {
        if (rotation_ != degrees) ++changes_;
        rotation_ = degrees;
    }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScale(double sx, double sy) {
        if (scaleX_ != sx || scaleY_ != sy) ++changes_;
        scaleX_ = sx;
        scaleY_ = sy;
    }
    double alpha() const { return alpha_; }
    void setAlpha(double a) {
        if (alpha_ != a) ++changes_;
        alpha_ = a;
    }

    // A flat tint replaces the red, green and blue of everything the object draws and keeps
    // opacity; clearing it (the neutral tint) shows the drawn colours again.
    const std::optional<Rgb>& tint() const { return tint_; }
    void setTint(Rgb colour) {
        if (tint_ != colour) ++changes_;
        tint_ = colour;
    }
    void clearTint() {
        if (tint_) ++changes_;
        tint_.reset();
    }

    // Art that only decorates can let input through to what lies under it.
    bool takesInput() const { return takesInput_; }
    void setTakesInput(bool on) { takesInput_ = on; }

    // --- input ----------------------------------------------------------------------------
    // Handlers are known by their key: binding a key that is bound, or unbinding one that is
    // not, changes nothing. Returns whether anything changed.
    bool bind(InputKind kind, std::string key, InputHandler handler);
    bool unbind(InputKind kind, std::string_view key);
    bool isBound(InputKind kind, std::string_view key) const;
    bool hasHandler(InputKind kind) const;
    bool hasAnyHandler() const;
    std::vector<std::string> handlerKeys(InputKind kind) const;
    // Runs every handler of `kind` bound now, in binding order; one unbound by an earlier
    // handler of the same input does not run.
    void deliver(const InputEvent& event);

    // --- geometry ---------------------------------------------------------------------------
    // The object's own transform (position, rotation, scale) in its parent's coordinates.
    Affine ownMatrix() const;
    // The box of what the object itself draws (shapes and texts), in its own coordinates;
    // children are not included.
    virtual std::optional<Rect> ownBounds() const { return std::nullopt; }
    // A box, in its own coordinates, where what the object itself draws is fully opaque.
    virtual std::optional<Rect> ownOpaqueBox() const { return std::nullopt; }
    // Whether its parent's current frame shows this object (always, outside a framed clip).
    bool presentInParent() const;
    // Own transform composed with the parent's frame placement, in the parent's coordinates.
    Affine matrixInParent() const;
    double alphaInParent() const;
    // Its place on its parent's current frame, if that frame places it; and the two above for
    // a place already looked up (null: none).
    const Placement* placementInParent() const;
    Affine matrixFor(const Placement* inParent) const;
    double alphaFor(const Placement* inParent) const;
    // From own coordinates to the coordinates of the topmost ancestor (the stage).
    Affine stageMatrix() const;

    // How many times an object has been put into a parent in this process: what a walk over a
    // tree found stays found until this moves (the stage's look for clips owing their first
    // script).
    static std::uint64_t insertions() { return insertions_; }
    // How many times anything a painter reads of any object (its place in a tree, its name,
    // whether it shows, its place, alpha, tint, frame or art) has changed in this process,
    // objects made and gone included: a picture of a tree stays true until this moves (the
    // window's paint right after the frame's own sync reads nothing again).
    static std::uint64_t changes() { return changes_; }

protected:
    virtual void onChildRemoved(const Node&) {}
    void artChanged();
    static void changed() { ++changes_; }

private:
    void insert(std::shared_ptr<Node> child, std::size_t index);
    inline static std::uint64_t insertions_ = 0;  // the game plays on one thread
    inline static std::uint64_t changes_ = 0;

    struct Binding {
        InputKind kind;
        std::string key;
        std::shared_ptr<InputHandler> handler;
    };

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    bool visible_ = true;
    double x_ = 0, y_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1, alpha_ = 1;
    std::optional<Rgb> tint_;
    bool takesInput_ = true;
    std::vector<Binding> bindings_;
    std::uint64_t artVersion_;
};

// A picture with numbered frames from 1. A panel is a clip without frame art: one frame on which
// every child shows where it stands.
class Clip : public Node {
public:
    using FrameScript = std::function<void(Clip&)>;

    explicit Clip(std::string name = {});
    NodeKind kind() const override { return NodeKind::Clip; }

    // --- art --------------------------------------------------------------------------------
    void setFrames(std::vector<Frame> frames);
    const std::vector<Frame>& frames() const { return frames_; }
    bool hasFrameArt() const { return !frames_.empty(); }
    int frameCount() const { return frames_.empty() ? 1 : static_cast<int>(frames_.size()); }

    // --- logic --------------------------------------------------------------------------------
    int currentFrame() const { return frame_; }
    bool playing() const { return playing_; }
    // Show frame n and stop / play from frame n. Frames outside 1..frameCount are clamped.
    // Entering a frame runs its script (and a stop frame stops the clip).
    void gotoAndStop(int n);
    void gotoAndPlay(int n);
    void play() {
        playing_ = true;
        ++starts_;
    }
    // How many times a clip has been set playing in this process: which clips play stays as a
    // walk found it until this or Node::insertions() moves.
    static std::uint64_t starts() { return starts_; }
    void stop() { playing_ = false; }
    // One display frame: the next frame, wrapping from the last to frame 1, then the frame's
    // stop and script. A clip of one frame stays where it is.
    void advance();

    // One script per frame; setting one replaces it, an empty function removes it.
    void setFrameScript(int n, FrameScript script);
    bool hasFrameScript(int n) const;

    // A newly made clip owes its first frame's script until the stage runs it (after the
    // script that made it); entering any frame before then pays that debt.
    bool owesFirstScript() const { return owesFirstScript_; }
    void runOwedScript();

    // Whether the current frame shows `child`, and where.
    bool showsChild(const Node& child) const;
    const Placement* placementOf(const Node& child) const;

private:
    void enter(int n);

    std::vector<Frame> frames_;
    std::vector<FrameScript> scripts_;  // index 0 is frame 1
    int frame_ = 1;
    bool playing_ = false;
    inline static std::uint64_t starts_ = 0;  // the game plays on one thread
    bool owesFirstScript_ = true;
    int enterDepth_ = 0;
};

// An object whose only use is to take input; its look is its children.
class Button : public Node {
public:
    explicit Button(std::string name = {}) : Node(std::move(name)) {}
    NodeKind kind() const override { return NodeKind::Button; }
};

// One line of text in a box, replaced whole.
class Text : public Node {
public:
    Text(std::string name, Rect box, TextStyle style, std::string text = {});
    NodeKind kind() const override { return NodeKind::Text; }

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const Rect& box() const { return box_; }
    void setBox(Rect box);
    const TextStyle& style() const { return style_; }
    // For changing the style in place: every call counts as a change of the art.
    TextStyle& style();

    // Empty text draws nothing and has no bounds.
    std::optional<Rect> ownBounds() const override;

private:
    Rect box_;
    TextStyle style_;
    std::string text_;
};

// Vector art: primitives painted in order.
class Shape : public Node {
public:
    explicit Shape(std::string name = {}, std::vector<Primitive> items = {});
    NodeKind kind() const override { return NodeKind::Shape; }

    const std::vector<Primitive>& items() const { return items_; }
    void setItems(std::vector<Primitive> items);
    std::optional<Rect> ownBounds() const override;
    // The largest box one of its primitives fills opaquely.
    std::optional<Rect> ownOpaqueBox() const override;

private:
    // Both boxes are asked for every display frame, by the painter and by the game's hit
    // tests, and change only with the art: they are worked out once for each art version.
    void measure() const;

    std::vector<Primitive> items_;
    mutable std::uint64_t measuredVersion_ = 0;
    mutable std::optional<Rect> bounds_;
    mutable std::optional<Rect> opaque_;
};

// Makers, so that art reads as data: auto& b = root.add(button("start_btn"));
std::shared_ptr<Clip> clip(std::string name = {});
std::shared_ptr<Button> button(std::string name = {});
std::shared_ptr<Text> text(std::string name, Rect box, TextStyle style, std::string content = {});
std::shared_ptr<Shape> shape(std::string name, std::vector<Primitive> items);

// --- queries over a tree, visibility playing no part ---------------------------------------------

// The box in stage coordinates of everything the object draws on its current frame, its
// children's included; none when it draws nothing (or its parents' frames leave it out).
std::optional<Rect> stageBounds(const Node& node);
// Bounding-box overlap in stage coordinates; an object without bounds overlaps nothing.
bool overlaps(const Node& a, const Node& b);

// One thing to paint: a shape or a text, with where, how opaque and what tint it takes.
struct DrawItem {
    const Node* node = nullptr;  // a Shape or a Text
    std::uint64_t art = 0;       // the node's art version when the list was made
    Affine matrix;               // own coordinates to stage coordinates
    double alpha = 1;
    std::optional<Rgb> tint;     // the outermost tint above it wins: it recolours all inside
    Rect box;                    // what it covers, in stage coordinates

    // Whether the two paint the same pixels, wherever they lie in their lists.
    bool looksLike(const DrawItem& o) const {
        return node == o.node && art == o.art && alpha == o.alpha && tint == o.tint &&
               matrix.a == o.matrix.a && matrix.b == o.matrix.b && matrix.c == o.matrix.c &&
               matrix.d == o.matrix.d && matrix.tx == o.matrix.tx && matrix.ty == o.matrix.ty;
    }
};

// Everything a tree paints, in paint order: visible objects on their current frames.
std::vector<DrawItem> drawList(const Node& root);

// The topmost visible object that takes input and draws at `p` (stage coordinates), or null.
Node* hitTest(Node& root, Point p);

}  // namespace stage
