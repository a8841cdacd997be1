/*
 * Keeps plain pointers it does not own, so an object must be removed before it dies; removal keeps
 * the order of the rest.
 */
#include "Engine/Rendering/RenderWorld.h"

#include <algorithm>

namespace Engine {
namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    // Compares addresses, so adding an object again changes nothing and it is not drawn twice.
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

}  // namespace

void RenderWorld::Add(Camera& camera) { AddOnce(cameras_, camera); }
void RenderWorld::Remove(Camera& camera) { std::erase(cameras_, &camera); }
void RenderWorld::Add(Renderer& renderer) { AddOnce(renderers_, renderer); }
void RenderWorld::Remove(Renderer& renderer) { std::erase(renderers_, &renderer); }
void RenderWorld::Add(VirtualCamera& camera) { AddOnce(virtualCameras_, camera); }
void RenderWorld::Remove(VirtualCamera& camera) { std::erase(virtualCameras_, &camera); }

}  // namespace Engine
