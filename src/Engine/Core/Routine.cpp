/*
 * Links coroutines to the task record the scheduler works from. An awaiter resumes nothing itself:
 * it notes on the task which handle runs next or what is being waited for, then suspends. An
 * awaited routine takes over its parent's task, so a chain of nested routines shares one record.
 */
#include "Engine/Core/Routine.h"

#include "Engine/Core/CoroutineScheduler.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The old frame is owned here and would leak if the handle were just overwritten.
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.task == nullptr) return;
    if (promise.continuation) {
        promise.task->next = promise.continuation;
    } else {
        promise.task->finished = true;
    }
}

void Routine::await_suspend(Handle parent) noexcept {
    RoutineTask* task = parent.promise().task;
    handle_.promise().continuation = parent;
    handle_.promise().task = task;
    task->next = handle_;
}

// An exception that ended the awaited routine was parked in its promise; it surfaces here, at the
// parent's co_await.
void Routine::await_resume() const {
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

namespace {

RoutineTask& TaskOf(Routine::Handle waiting, RoutineWait wait) {
    RoutineTask& task = *waiting.promise().task;
    task.leaf = waiting;
    task.wait = wait;
    task.waitFrame = Current().clock().frameCount;
    return task;
}

}  // namespace

void NextFrame::await_suspend(Routine::Handle waiting) const noexcept { TaskOf(waiting, RoutineWait::NextFrame); }

void WaitForSeconds::await_suspend(Routine::Handle waiting) const noexcept {
    TaskOf(waiting, RoutineWait::GameTime).until = Current().clock().time + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle waiting) const noexcept {
    TaskOf(waiting, RoutineWait::RealTime).until = Current().clock().realtime + seconds;
}

void WaitUntil::await_suspend(Routine::Handle waiting) const noexcept {
    // A pointer is enough: the awaiter lives in the suspended coroutine's frame until the wait
    // ends.
    TaskOf(waiting, RoutineWait::Until).predicate = &predicate;
}

}  // namespace Engine
