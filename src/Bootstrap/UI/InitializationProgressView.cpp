/*
 * Shows a pipeline's progress as a formatted percentage. Enabling draws the present state first
 * and then subscribes, so the text is right even if the pipeline has already moved on. Each
 * StateChanged then repeats both refreshes, reading the values from the pipeline.
 */
#include "Bootstrap/UI/InitializationProgressView.h"

#include <cmath>
#include <sstream>

#include "Bootstrap/InitializationPipeline.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Text.h"

namespace Kestrow::Bootstrap::UI {

namespace {

// The search resumes behind the inserted value, so a value that contains the placeholder is not
// replaced again. The placeholder must not be empty, since an empty one matches at every position.
void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

}  // namespace

// For 66.6667, "Loading {0:0}%..." becomes "Loading 67%...", while "{0}" gives 66.6667, as the
// stream prints six significant digits by default.
std::string FormatProgress(const std::string& format, float value) {
    std::string text = format;
    ReplaceAll(text, "{0:0}", std::to_string(std::lround(value)));
    std::ostringstream plain;
    plain << value;
    ReplaceAll(text, "{0}", plain.str());
    return text;
}

// The pipeline and both texts must be assigned by now, as they are used without a check.
void InitializationProgressView::OnEnable() {
    RefreshProgress();
    RefreshStatus();
    _pipeline->StateChanged.Subscribe(this, &InitializationProgressView::OnProgressChanged);
}

void InitializationProgressView::OnDisable() {
    // The reference can be empty here, and then there is nothing to unsubscribe from.
    if (_pipeline) _pipeline->StateChanged.Unsubscribe(this, &InitializationProgressView::OnProgressChanged);
}

void InitializationProgressView::OnProgressChanged() {
    RefreshProgress();
    RefreshStatus();
}

void InitializationProgressView::RefreshProgress() {
    // Progress is a fraction from 0 to 1, so 0.75 is shown as 75.
    _progressText->SetText(FormatProgress(_progressFormat, _pipeline->Progress() * 100.0f));
}

// Only the visibility is set; the pipeline's status string is not read.
void InitializationProgressView::RefreshStatus() { _statusText->SetEnabled(ShouldDisplayStatus); }

}  // namespace Kestrow::Bootstrap::UI

using Kestrow::Bootstrap::UI::InitializationProgressView;

ENGINE_REGISTER_TYPE(InitializationProgressView, "Kestrow.Bootstrap.UI.InitializationProgressView")
    .Base<Engine::ScriptedComponent>()
    .Field("_pipeline", &InitializationProgressView::_pipeline)
    .Field("_progressText", &InitializationProgressView::_progressText)
    .Field("_progressFormat", &InitializationProgressView::_progressFormat)
    .Field("_statusText", &InitializationProgressView::_statusText);
