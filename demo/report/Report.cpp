/*
 * Builds and runs the report screen. The constructor sets a full-size root view. start, on its
 * first run only, makes two typed columns from the report source, a divider and a hint line, lays
 * them out and starts one timer. handleMessage feeds that timer's remaining time to the first
 * column, then retags and rewinds the timer for the second column, and removes it once both are
 * typed. layoutViews sizes text and margins from the root frame and runs again before each view
 * update. keyUp saves reportText_, which holds both halves in full from start onward.
 */
#include "demo/report/Report.h"

#include <GL/gl.h>
#include <unistd.h>

#include <climits>
#include <new>

#include "core/VylDisplayModes.h"
#include "core/VylHeld.h"
#include "core/VylKeyState.h"
#include "core/VylMessageIds.h"
#include "core/VylObjectUpdateManager.h"
#include "core/VylUtils.h"
#include "core/timing/VylTimeUpdater.h"
#include "demo/Application.h"
#include "demo/report/ReportTextLabel.h"
#include "demo/parts/ShowCamera.h"
#include "demo/resources/SharedResources.h"
#include "demo/resources/ShowResources.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "math/VylColor4F.h"
#include "math/animators/VylColor1FUpdater.h"
#include "platform/host/Paths.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylEntityFlags.h"
#include "ui/text/VylFont.h"

namespace {

using ViewFlags = VylUIView::Flags;

// The root fills the window. The columns sit at the top, grow to fit their text and clip it, and
// each one also gets a left or right side flag.
constexpr uint32_t kReportRootFlags = ViewFlags::FillParentWidth | ViewFlags::FillParentHeight;
constexpr uint32_t kReportColumnFlags =
    ViewFlags::SelfTop | ViewFlags::SizeHeightToFit | ViewFlags::ClipsChildren | ViewFlags::NeedsUpdate;
constexpr uint32_t kDividerFlags = ViewFlags::SelfCenterX | ViewFlags::SelfTop | ViewFlags::FillParentHeight;
constexpr uint32_t kHintFlags = ViewFlags::SelfLeft | ViewFlags::SelfBottom | ViewFlags::FillParentWidth;
// Centred both ways.
constexpr uint8_t kHintAlignment = 0x24;
constexpr float kFadeSeconds = 3.0f;
constexpr float kDividerAlpha = 0.25f;
// Text height, margins and column width against the window.
constexpr float kTextHeight = 0.046f;
constexpr float kSideMargin = 0.04f;
constexpr float kTopMargin = 0.02f;
constexpr float kBottomMargin = 0.07f;
constexpr float kColumnWidth = 0.42000002f;
constexpr float kHintHeight = 0.07f;

// Where a save went, as a folder the user can find it in.
std::string whereSaved(const char* path)
{
    // A relative resolved path is prefixed with the current directory: report.txt under /tmp
    // becomes /tmp/report.txt. An empty or absolute path, or a failed getcwd, returns the path as
    // resolved.
    std::string host = host::resolvePath(path);
    if (!host.empty() && host[0] != '/') {
        char folder[PATH_MAX] = {};
        if (getcwd(folder, sizeof folder)) {
            host = std::string(folder) + "/" + host;
        }
    }
    return host;
}

}  // namespace

// A null default name becomes an empty string, which keyUp passes on to the file requester.
Report::Report(const char* defaultFileName) : defaultFileName_(defaultFileName ? defaultFileName : "")
{
    VylUIView* root = new (std::nothrow) VylUIView(kReportRootFlags);
    setRootView(root);
    VylObject::releaseObject(root);
    setClearFlags(ClearColor | ClearDepth);
}

Report::~Report()
{
    for (ReportTextLabel*& column : columns_) {
        VylHeld::clear(column);
    }
    VylHeld::clear(hint_);
    VylHeld::clear(divider_);
}

int32_t Report::start(bool firstTime)
{
    // A positive answer from the base start is passed on as 1 and nothing is built. Views are
    // built only on the first start, so later starts keep the typed columns.
    if (VylActivity::start(firstTime) > 0) {
        return 1;
    }
    if (!firstTime) {
        return 0;
    }
    VylUIView* root = rootView();
    if (!root) {
        return 0;
    }
    ShowCamera::letterbox();
    VylFont* font = SharedResources::fetch<VylFont>(ShowResources::CounterFont);
    VylDrawTextStyle* columnStyle =
        new (std::nothrow) VylDrawTextStyle(VylDrawStyle::FillFlat, nullptr, VylDrawStyle::FlagShadow);
    if (columnStyle) {
        columnStyle->setColor(VylDrawStyle::ColorMain, VylColor4F(0.7f, 1.0f, 0.7f, 1.0f));
        columnStyle->setColor(VylDrawStyle::ColorShadow, VylColor4F(0.0f, 0.0f, 0.0f, 1.0f));
    }
    VylDrawStyle* background =
        new (std::nothrow) VylDrawStyle(VylDrawStyle::FillFlat, VylColor4F(0.0f, 0.15f, 0.0f, 1.0f));

    // Without a set source, the columns come from the current application's report, or empty text
    // when there is none. Column 0 asks for the system half (true, false) and column 1 for the
    // performance half (false, true).
    const Source source = source_ ? source_ : [](bool withSystem, bool withPerformance) {
        const Application* app = Application::current();
        return app ? app->reportText(withSystem, withPerformance, true) : std::string();
    };
    const uint32_t sides[2] = {ViewFlags::SelfLeft, ViewFlags::SelfRight};
    for (int i = 0; i < 2; ++i) {
        const std::string text = source(i == 0, i == 1);
        ReportTextLabel* column =
            new (std::nothrow) ReportTextLabel(VylUILabel::CachesGeometry, kReportColumnFlags | sides[i]);
        if (column) {
            column->setFullText(text);
            column->applyCurrentTheme(true);
            column->setTextStyle(columnStyle);
            column->setMaxLines(0);
            column->setText("", VylEntityFlags::Escapes);
            column->setFont(font);
            columns_[i] = column;
            root->addSubview(column);
        }
        // reportText_ becomes system text, newline, divider, performance text, newline. It is
        // complete at once, so a save made while the columns are still typing writes the whole
        // report.
        if (i == 1) {
            reportText_ += kDivider;
        }
        reportText_ += text + "\n";
    }

    // The divider is 2 units wide and starts with zero alpha. It fades up to 0.25 once the first
    // column is typed.
    divider_ = new (std::nothrow) VylUIView(VylRect2F(0.0f, 0.0f, 2.0f, 0.0f), kDividerFlags);
    if (divider_) {
        const VylColor4F color(0.7f, 1.0f, 0.7f, 0.0f);
        divider_->setBackgroundColor(&color);
        root->addSubview(divider_);
    }
    root->setDrawStyle(background);

    // The hint text starts at zero alpha and is faded in over 3 s after layout.
    VylDrawTextStyle* hintStyle = new (std::nothrow) VylDrawTextStyle(VylDrawStyle::FillFlat, nullptr, 0);
    if (hintStyle) {
        hintStyle->setColor(VylDrawStyle::ColorMain, VylColor4F(0.32f, 0.6f, 0.32f, 0.0f));
    }
    VylDrawStyle* hintBackground =
        new (std::nothrow) VylDrawStyle(VylDrawStyle::FillFlat, VylColor4F(0.0f, 0.1f, 0.0f, 1.0f));
    hint_ = new (std::nothrow) VylUILabel(0, kHintFlags);
    if (hint_) {
        hint_->setMaxLines(1);
        hint_->setAlignment(kHintAlignment);
        hint_->setClipsChildren(false);
        hint_->setDrawStyle(hintBackground);
        hint_->setTextStyle(hintStyle);
        hint_->setFont(font);
        hint_->setText(kHint, VylEntityFlags::Escapes);
        root->addSubview(hint_);
    }
    // The styles and the font are released here after being handed to the views, as the root was
    // in the constructor.
    for (VylObject* object : {static_cast<VylObject*>(columnStyle), static_cast<VylObject*>(background),
                              static_cast<VylObject*>(hintStyle), static_cast<VylObject*>(hintBackground),
                              static_cast<VylObject*>(font)}) {
        VylObject::releaseObject(object);
    }
    layoutViews();
    if (hint_ && hint_->textStyle()) {
        VylColor1FUpdater::animate(VylMessageId::Alpha, VylDrawStyle::ColorMain, hint_->textStyle(), kFadeSeconds,
                                   0.0f, 1.0f);
    }
    // One timer drives both columns. It starts tagged for the first column, and its length is the
    // label's day-long timer, so it does not run out while typing.
    VylTimeUpdater* typing = VylTimeUpdater::create(updateManager(true), 1, 0, this, nullptr, nullptr,
                                                    ReportTextLabel::kTimerSeconds);
    if (typing) {
        typing->setTag(FirstColumnTag);
    }
    return 0;
}

void Report::handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data)
{
    // The base handler is not called. Only timer messages with a payload count, and the payload is
    // read as the seconds the timer has left.
    if (message != VylMessageId::Timer || !data) {
        return;
    }
    const float remaining = *static_cast<const float*>(data);
    VylUpdater* timer = dynamic_cast<VylUpdater*>(sender);
    if (param == FirstColumnTag) {
        // Nothing else happens until the first column is fully shown. Then the same timer is
        // retagged and rewound, so the second column counts its characters from zero, and the
        // divider fades in.
        if (!columns_[0] || columns_[0]->reveal(remaining) != 1 || !timer) {
            return;
        }
        timer->setTag(SecondColumnTag);
        timer->rewind();
        if (divider_ && divider_->drawStyle()) {
            VylColor1FUpdater::animate(VylMessageId::Alpha, VylDrawStyle::ColorMain, divider_->drawStyle(),
                                       kFadeSeconds, 0.0f, kDividerAlpha);
        }
        return;
    }
    // Any other tag is treated as the second column. Once that column is fully typed, the timer is
    // removed from the update manager, which ends the messages.
    if (columns_[1] && columns_[1]->reveal(remaining) == 1 && timer) {
        if (VylObjectUpdateManager* manager = updateManager(false)) {
            manager->remove(timer, false);
        }
    }
}

void Report::willUpdateViews()
{
    BaseActivity::willUpdateViews();
    layoutViews();
}

void Report::layoutViews()
{
    const VylUIView* root = rootView();
    if (!root) {
        return;
    }
    const float width = root->frame().width();
    const float height = root->frame().height();
    const VylFont* font = columns_[0] ? columns_[0]->font() : nullptr;
    // Without the font there is no text to size.
    if (font && font->height() > 0.0f) {
        // The scale makes a line kTextHeight of the window height: a 720-high root with a 32-high
        // font gives 720 * 0.046 / 32 ≈ 1.035. The hint shares the first column's scale.
        const float scale = height * kTextHeight / font->height();
        if (VylDrawTextStyle* style = columns_[0]->textStyle()) {
            style->setScale(scale);
        }
        if (hint_ && hint_->textStyle()) {
            hint_->textStyle()->setScale(scale);
        }
    }
    // Each column takes 0.42 of the width, with a 0.04 margin on its outer side: at 1280 wide,
    // that is 537.6 of content and 51.2 of margin.
    if (columns_[0]) {
        columns_[0]->setMargins(
            VylMargins4F(width * kSideMargin, 0.0f, height * kTopMargin, height * kBottomMargin));
        columns_[0]->setContentWidth(width * kColumnWidth);
    }
    if (columns_[1]) {
        columns_[1]->setMargins(
            VylMargins4F(0.0f, width * kSideMargin, height * kTopMargin, height * kBottomMargin));
        columns_[1]->setContentWidth(width * kColumnWidth);
    }
    if (hint_) {
        hint_->setContentHeight(height * kHintHeight);
    }
}

int32_t Report::keyUp(VylKeyState* key)
{
    // Only key code 115 is handled; any other key, or a null key, returns 0.
    if (!key || key->code() != kKeySave) {
        return 0;
    }
    const bool fullscreen = VylDisplayModes::isFullscreen();
    std::string path;
    // The requester's last flag is false in fullscreen, and the screen is brought back to front
    // after it returns.
    VylUtils::requestFile(&path, "Select the report file path", "", defaultFileName_.c_str(), "", true, !fullscreen);
    if (fullscreen) {
        VylDisplayModes::screenToFront();
    }
    // The save is tried even when the path is empty; saveToFile then answers NoPath and the hint
    // reports the failure. The key counts as handled either way.
    const int32_t result = saveToFile(path.c_str(), reportText_);
    if (hint_) {
        const std::string where = whereSaved(path.c_str());
        const std::string text = result == Written ? "report saved to " + where : "cannot save the report to " + where;
        hint_->setText(text.c_str(), 0);
    }
    return 1;
}

int32_t Report::saveToFile(const char* path, const std::string& text)
{
    if (!path || !path[0]) {
        return NoPath;
    }
    // Any write result other than Written or NotOpened maps to WriteFailed.
    switch (host::writeFileAtomically(path, text.data(), text.size(), false)) {
    case host::WriteResult::Written:
        return Written;
    case host::WriteResult::NotOpened:
        return NotOpened;
    default:
        return WriteFailed;
    }
}

int32_t Report::frame(double dt)
{
    const int32_t result = VylActivity::frame(dt);
    // Views are drawn without depth testing or depth writes, in pixel projection when a camera is
    // current.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    if (VylCamera* camera = VylCamera::current()) {
        camera->applyPixelProjection();
    }
    drawViews();
    return result;
}
