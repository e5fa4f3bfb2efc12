/*
 * Keeps a tree of display objects and answers where they lie, what they paint and what a point
 * hits. A parent owns its children by shared_ptr while a child holds a raw pointer back, and
 * insert, remove and the destructor keep the two in step. Frame changes go through Clip::enter,
 * and the frame's placements, looked up by child name, then feed presence, matrix and alpha. The
 * queries at the end walk down from a root, multiplying matrices as they go. Art changes take a
 * fresh art version, which Shape::measure uses as its cache key.
 */
#include "stage/node.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace stage {

const char* kindName(NodeKind kind) {
    switch (kind) {
        case NodeKind::Clip:
            return "clip";
        case NodeKind::Text:
            return "text";
        case NodeKind::Button:
            return "button";
        case NodeKind::Shape:
            return "shape";
    }
    // Reached only by a value outside the enumerators; with no default case, a compiler can warn
    // when a new kind is left out of the switch.
    return "?";
}

// --- Node -----------------------------------------------------------------------------------

namespace {
// One count for every object, so that an art version is never reused, not even by an object
// made where a freed one lay.
std::uint64_t nextArtVersion() {
    static std::atomic<std::uint64_t> counter{0};
    // fetch_add returns the old count, so versions start at 1 and the 0 in Shape::measuredVersion_
    // matches none of them. Relaxed order is enough, as only uniqueness matters.
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace

Node::Node(std::string name) : name_(std::move(name)), artVersion_(nextArtVersion()) {
    ++changes_;
}

void Node::artChanged() {
    artVersion_ = nextArtVersion();
    ++changes_;
}

Node::~Node() {
    ++changes_;
    // Children held elsewhere by shared_ptr outlive this object; clearing their back pointer makes
    // them roots instead of leaving it dangling.
    for (auto& c : children_) c->parent_ = nullptr;
}

void Node::insert(std::shared_ptr<Node> child, std::size_t index) {
    if (!child) throw std::invalid_argument("adding a null display object");
    // The walk starts at this object, so it refuses both the object itself and its ancestors. A
    // cycle would make every loop over parent_ endless and keep the shared_ptrs alive for good.
    for (const Node* n = this; n; n = n->parent_) {
        if (n == child.get()) throw std::invalid_argument("an object cannot hold itself");
    }
    if (child->parent_) child->removeFromParent();
    child->parent_ = this;
    ++insertions_;
    ++changes_;
    // Clamped after the child has left its old parent, which may be this one. With children a, b,
    // c, adding a at index 3 first leaves b, c, so the index becomes 2 and a lands on top.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

bool Node::remove(const Node& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const std::shared_ptr<Node>& c) { return c.get() == &child; });
    if (it == children_.end()) return false;
    std::shared_ptr<Node> keep = *it;  // alive until this call returns
    children_.erase(it);
    ++changes_;
    // Cleared before the hook runs, so onChildRemoved sees a child that is already out of the list
    // and has no parent.
    keep->parent_ = nullptr;
    onChildRemoved(*keep);
    return true;
}

void Node::removeFromParent() {
    if (parent_) parent_->remove(*this);
}

std::shared_ptr<Node> Node::self() const {
    if (!parent_) return nullptr;
    for (const auto& c : parent_->children_) {
        if (c.get() == this) return c;
    }
    return nullptr;
}

Node* Node::child(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
    }
    return nullptr;
}

Node* Node::find(std::string_view path) const {
    const Node* at = this;
    // An empty path skips the loop and yields this object. For "a.b" the first pass finds a and
    // leaves "b", and the second finds b and breaks. A failed step makes `at` null, which ends the
    // loop.
    while (at && !path.empty()) {
        const std::size_t dot = path.find('.');
        const std::string_view head = path.substr(0, dot);
        if (head.empty()) return nullptr;
        at = at->child(head);
        if (dot == std::string_view::npos) break;
        path = path.substr(dot + 1);
        if (path.empty()) return nullptr;  // "a." names nothing, like "a..b" and ".a"
    }
    return const_cast<Node*>(at);
}

std::string Node::path() const {
    std::vector<const Node*> chain;
    // Stops at the object without a parent, so the root's own path is empty. Names are gathered
    // from the inside out and joined in reverse. Siblings may share a name, and find() then leads
    // to the first of them.
    for (const Node* n = this; n->parent_; n = n->parent_) chain.push_back(n);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '.';
        out += (*it)->name_;
    }
    return out;
}

const Node& Node::top() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return *n;
}

bool Node::showing() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

bool Node::bind(InputKind kind, std::string key, InputHandler handler) {
    // A key is unique within one input kind only; the same key may be bound again under another
    // kind.
    if (isBound(kind, key)) return false;
    bindings_.push_back({kind, std::move(key), std::make_shared<InputHandler>(std::move(handler))});
    return true;
}

bool Node::unbind(InputKind kind, std::string_view key) {
    auto it = std::find_if(bindings_.begin(), bindings_.end(),
                           [&](const Binding& b) { return b.kind == kind && b.key == key; });
    if (it == bindings_.end()) return false;
    bindings_.erase(it);
    return true;
}

bool Node::isBound(InputKind kind, std::string_view key) const {
    return std::any_of(bindings_.begin(), bindings_.end(),
                       [&](const Binding& b) { return b.kind == kind && b.key == key; });
}

bool Node::hasHandler(InputKind kind) const {
    return std::any_of(bindings_.begin(), bindings_.end(),
                       [&](const Binding& b) { return b.kind == kind; });
}

bool Node::hasAnyHandler() const { return !bindings_.empty(); }

std::vector<std::string> Node::handlerKeys(InputKind kind) const {
    std::vector<std::string> keys;
    for (const Binding& b : bindings_) {
        if (b.kind == kind) keys.push_back(b.key);
    }
    return keys;
}

void Node::deliver(const InputEvent& event) {
    // A handler may bind, unbind or free things: work from a copy, and skip a handler that an
    // earlier one unbound.
    const std::vector<Binding> now = bindings_;
    // The copies share each handler through its shared_ptr, so a handler that unbinds itself is
    // not destroyed while it runs. One bound during delivery is not in the copy and waits for the
    // next event.
    for (const Binding& b : now) {
        if (b.kind != event.kind || !isBound(b.kind, b.key)) continue;
        InputEvent e = event;
        e.current = this;
        (*b.handler)(e);
    }
}

Affine Node::ownMatrix() const {
    // The rightmost factor acts first: scale, then rotation, then position. With scale 2 and x 10,
    // the point (3, 0) lands at x = 3 * 2 + 10 = 16.
    Affine m = Affine::translate(x_, y_);
    if (rotation_ != 0) m = m * Affine::rotateDegrees(rotation_);
    if (scaleX_ != 1 || scaleY_ != 1) m = m * Affine::scale(scaleX_, scaleY_);
    return m;
}

bool Node::presentInParent() const {
    // Only the direct parent is asked, and the visible flag plays no part. The kind check is what
    // makes the cast to Clip below valid.
    if (!parent_ || parent_->kind() != NodeKind::Clip) return true;
    return static_cast<const Clip*>(parent_)->showsChild(*this);
}

const Placement* Node::placementInParent() const {
    if (!parent_ || parent_->kind() != NodeKind::Clip) return nullptr;
    return static_cast<const Clip*>(parent_)->placementOf(*this);
}

Affine Node::matrixFor(const Placement* p) const {
    const Affine own = ownMatrix();
    if (!p) return own;
    Affine m = Affine::translate(p->x, p->y);
    if (p->rotation != 0) m = m * Affine::rotateDegrees(p->rotation);
    if (p->scaleX != 1 || p->scaleY != 1) m = m * Affine::scale(p->scaleX, p->scaleY);
    // The placement acts on the result of the own transform, so it also scales the own offset: a
    // placement at x 100 with scaleX 2 puts a part whose own x is 5 at 100 + 2 * 5 = 110.
    return m * own;
}

double Node::alphaFor(const Placement* p) const {
    return p ? alpha_ * p->alpha : alpha_;
}

Affine Node::matrixInParent() const {
    return matrixFor(placementInParent());
}

double Node::alphaInParent() const {
    return alphaFor(placementInParent());
}

Affine Node::stageMatrix() const {
    Affine m = matrixInParent();
    // Each ancestor multiplies on the left, as it acts later. The topmost one's own transform is
    // included, in line with drawList and hitTest, which start from root.ownMatrix().
    for (const Node* n = parent_; n; n = n->parent_) m = n->matrixInParent() * m;
    return m;
}

// --- Clip -----------------------------------------------------------------------------------

Clip::Clip(std::string name) : Node(std::move(name)) {}

void Clip::setFrames(std::vector<Frame> frames) {
    frames_ = std::move(frames);
    // Keeps frame_ - 1 a valid index into the new frames: a clip on frame 5 given three frames
    // moves to 3. Neither the stop flag nor the script of that frame is acted on here.
    frame_ = std::clamp(frame_, 1, frameCount());
    changed();
}

void Clip::gotoAndStop(int n) {
    playing_ = false;
    enter(n);
}

void Clip::gotoAndPlay(int n) {
    // Set before enter(), so that a stop frame or the frame's script can still halt the clip.
    playing_ = true;
    ++starts_;
    enter(n);
}

// Does not look at playing_; choosing which clips to advance is up to the caller.
void Clip::advance() {
    if (frameCount() <= 1) return;
    enter(frame_ >= frameCount() ? 1 : frame_ + 1);
}

void Clip::enter(int n) {
    // A frame script that sends its own clip round in a circle would never return.
    if (enterDepth_ > 32) throw std::logic_error("frame scripts of '" + name() + "' loop");
    const int was = frame_;
    frame_ = std::clamp(n, 1, frameCount());
    // Entering the current frame again counts as no change for painters, yet its stop flag and
    // script still take effect.
    if (frame_ != was) changed();
    // Paid before the script runs, so a script that throws or enters another frame does not leave
    // the debt standing.
    owesFirstScript_ = false;
    // A clip without frame art has frame 1 but an empty frames_, hence the guard. The flag is
    // applied ahead of the script, so the script may call play() and win.
    if (hasFrameArt() && frames_[static_cast<std::size_t>(frame_ - 1)].stop) playing_ = false;
    const auto i = static_cast<std::size_t>(frame_ - 1);
    if (i < scripts_.size() && scripts_[i]) {
        const FrameScript script = scripts_[i];  // the script may replace itself
        ++enterDepth_;
        try {
            script(*this);
        } catch (...) {
            // Without this, a script that throws would leave the depth raised, and later entries
            // would reach the limit too early.
            --enterDepth_;
            throw;
        }
        --enterDepth_;
    }
}

void Clip::setFrameScript(int n, FrameScript script) {
    if (n < 1) throw std::out_of_range("frame numbers start at 1");
    const auto i = static_cast<std::size_t>(n - 1);
    // The number may lie beyond frameCount(): the script is kept but cannot run until setFrames
    // supplies that frame, because enter() clamps. Slots in between are filled with empty
    // functions.
    if (scripts_.size() <= i) scripts_.resize(i + 1);
    scripts_[i] = std::move(script);
}

bool Clip::hasFrameScript(int n) const {
    const auto i = static_cast<std::size_t>(n - 1);
    return n >= 1 && i < scripts_.size() && static_cast<bool>(scripts_[i]);
}

void Clip::runOwedScript() {
    if (!owesFirstScript_) return;
    // Enters the frame the clip already stands on, which applies its stop flag, runs its script
    // and clears the debt.
    enter(frame_);
}

// The first placement with the child's name wins, and children sharing a name share it. An unnamed
// child is never placed. The pointer leads into frames_, so it must not be kept across
// setFrames().
const Placement* Clip::placementOf(const Node& child) const {
    if (!hasFrameArt() || child.name().empty()) return nullptr;
    const Frame& f = frames_[static_cast<std::size_t>(frame_ - 1)];
    for (const Placement& p : f.parts) {
        if (p.part == child.name()) return &p;
    }
    return nullptr;
}

bool Clip::showsChild(const Node& child) const {
    if (!hasFrameArt()) return true;
    if (placementOf(child)) return true;
    return frames_[static_cast<std::size_t>(frame_ - 1)].keepOthers;
}

// --- Text and Shape -------------------------------------------------------------------------

Text::Text(std::string name, Rect box, TextStyle style, std::string text)
    : Node(std::move(name)), box_(box), style_(std::move(style)), text_(std::move(text)) {}

void Text::setText(std::string text) {
    // Equal text keeps the art version, so whatever a painter stored under it stays usable.
    if (text == text_) return;
    text_ = std::move(text);
    artChanged();
}

void Text::setBox(Rect box) {
    if (box == box_) return;
    box_ = box;
    artChanged();
}

TextStyle& Text::style() {
    // The version moves when the reference is handed out, not when it is written through. Call
    // style() anew for each change, since a later write through a kept reference goes unnoticed.
    // Reading through a non-const Text also picks this overload and counts as a change.
    artChanged();
    return style_;
}

std::optional<Rect> Text::ownBounds() const {
    if (text_.empty()) return std::nullopt;
    return box_;
}

Shape::Shape(std::string name, std::vector<Primitive> items)
    : Node(std::move(name)), items_(std::move(items)) {}

void Shape::setItems(std::vector<Primitive> items) {
    items_ = std::move(items);
    artChanged();
}

void Shape::measure() const {
    // Both boxes hang on the art version alone, so any change to items_ has to go through
    // artChanged().
    if (measuredVersion_ == artVersion()) return;
    bounds_.reset();
    opaque_.reset();
    for (const Primitive& p : items_) {
        bounds_ = unite(bounds_, primitiveBounds(p));
        const auto box = opaqueBox(p);
        // Keeps the largest single box rather than a union, which could cover gaps that nothing
        // fills. A 5 by 30 box (150) replaces a 10 by 10 one (100); on a tie the earlier stays.
        if (box && (!opaque_ || box->w * box->h > opaque_->w * opaque_->h)) opaque_ = box;
    }
    measuredVersion_ = artVersion();
}

std::optional<Rect> Shape::ownBounds() const {
    measure();
    return bounds_;
}

std::optional<Rect> Shape::ownOpaqueBox() const {
    measure();
    return opaque_;
}

std::shared_ptr<Clip> clip(std::string name) { return std::make_shared<Clip>(std::move(name)); }
std::shared_ptr<Button> button(std::string name) {
    return std::make_shared<Button>(std::move(name));
}
std::shared_ptr<Text> text(std::string name, Rect box, TextStyle style, std::string content) {
    return std::make_shared<Text>(std::move(name), box, std::move(style), std::move(content));
}
std::shared_ptr<Shape> shape(std::string name, std::vector<Primitive> items) {
    return std::make_shared<Shape>(std::move(name), std::move(items));
}

// --- queries --------------------------------------------------------------------------------

namespace {

// Bounds of `node` and everything under it, mapped by `m` (node's coordinates to the target's).
std::optional<Rect> boundsUnder(const Node& node, const Affine& m) {
    std::optional<Rect> box;
    if (auto own = node.ownBounds()) box = m.mapRect(*own);
    for (const auto& c : node.children()) {
        // A frame that leaves the child out drops its whole subtree, while the visible flag is
        // ignored, so hidden objects still have bounds.
        if (!c->presentInParent()) continue;
        box = unite(box, boundsUnder(*c, m * c->matrixInParent()));
    }
    return box;
}

// The list is made at least twice a display frame over the match's 1,560 objects: a hidden
// child is passed over before anything is worked out for it, and a child's place on its
// parent's frame is looked up once for its presence, its matrix and its alpha alike.
void collect(const Node& node, const Affine& m, double alpha, const std::optional<Rgb>& tint,
             std::vector<DrawItem>& out) {
    const std::optional<Rgb> t = tint ? tint : node.tint();
    const NodeKind kind = node.kind();
    if (kind == NodeKind::Shape || kind == NodeKind::Text) {
        // Empty texts and shapes without bounds give no item. The node goes in ahead of its
        // children, so they paint over it.
        if (const auto own = node.ownBounds())
            out.push_back({&node, node.artVersion(), m, alpha, t, m.mapRect(*own)});
    }
    const Clip* clip = kind == NodeKind::Clip ? static_cast<const Clip*>(&node) : nullptr;
    for (const auto& child : node.children()) {
        const Node& c = *child;
        if (!c.visible()) continue;
        const Placement* p = clip ? clip->placementOf(c) : nullptr;
        // A placement already proves the child is shown, so showsChild() is asked only for an
        // unplaced one, where keepOthers decides.
        if (!p && clip && !clip->showsChild(c)) continue;
        collect(c, m * c.matrixFor(p), alpha * c.alphaFor(p), t, out);
    }
}

Node* hit(Node& node, const Affine& m, Point p) {
    // An object that is hidden or takes no input shuts out its whole subtree, not just itself.
    if (!node.visible() || !node.takesInput()) return nullptr;
    const auto& kids = node.children();
    // Children are tried last to first and before the node's own art, the reverse of paint order,
    // so the first hit is the topmost.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Node& c = **it;
        if (!c.presentInParent()) continue;
        if (Node* h = hit(c, m * c.matrixInParent(), p)) return h;
    }
    if (auto own = node.ownBounds()) {
        // Tests the mapped bounding box, not the outline, so the empty corners of a round or
        // rotated shape count as hits. Clip and Button keep the base ownBounds(), so a press on
        // one returns the shape or text inside it.
        if (m.mapRect(*own).contains(p)) return &node;
    }
    return nullptr;
}

}  // namespace

std::optional<Rect> stageBounds(const Node& node) {
    // boundsUnder() only looks downward, so the frames above the node are checked here first.
    for (const Node* n = &node; n; n = n->parent()) {
        if (!n->presentInParent()) return std::nullopt;
    }
    return boundsUnder(node, node.stageMatrix());
}

bool overlaps(const Node& a, const Node& b) {
    const auto ba = stageBounds(a);
    if (!ba) return false;
    const auto bb = stageBounds(b);
    // Compares upright boxes, so two rotated objects can overlap here without their art touching.
    return bb && ba->intersects(*bb);
}

std::vector<DrawItem> drawList(const Node& root) {
    // Made afresh at least twice a display frame: room for as many items as the last list had.
    thread_local std::size_t lastSize = 0;
    std::vector<DrawItem> out;
    // The remembered size is only a hint, shared by all roots listed on this thread; a wrong one
    // costs memory or a reallocation, not correctness.
    out.reserve(lastSize);
    // The root is taken by its own transform and alpha alone, so a placement by a parent would not
    // count. The items hold raw pointers and are valid only while their nodes live.
    if (root.visible()) collect(root, root.ownMatrix(), root.alpha(), std::nullopt, out);
    lastSize = out.size();
    return out;
}

// Starts from the same matrix as drawList, so `p` is in the coordinates of the DrawItem boxes.
Node* hitTest(Node& root, Point p) { return hit(root, root.ownMatrix(), p); }

}  // namespace stage
