/*
 * Pins down the order in which an event calls its subscribers and what changes when the list is
 * altered, also in the middle of a raise. Subscribers write into a shared journal, so one
 * comparison shows who was called, in what order and with which value. Subscriptions take three
 * forms: a target with a member function, a member function fixed as a template argument, and a
 * lambda with an address as its key. Removal has to name the same form and target.
 */
#include "Engine/Core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Listener {
    std::string name;
    // Not owned, and shared by the listeners of a test so that their calls end up in one sequence.
    std::vector<std::string>* journal;
    void OnRaised(int value) { journal->push_back(name + ":" + std::to_string(value)); }
    void OnOther(int value) { journal->push_back(name + "-other:" + std::to_string(value)); }
};

TEST(EventTest, RaisesInSubscriptionOrderAndNothingWithoutSubscribers) {
    Engine::Event<int> event;
    event.Raise(1);
    std::vector<std::string> journal;
    Listener a{"a", &journal}, b{"b", &journal};
    // b goes first although a is declared first, so the expected order can only come from the
    // subscriptions.
    event.Subscribe(&b, &Listener::OnRaised);
    event.Subscribe(&a, &Listener::OnRaised);
    event.Raise(7);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:7", "a:7"}));
}

TEST(EventTest, UnsubscribeRemovesOnlyThatTargetAndOperation) {
    Engine::Event<int> event;
    std::vector<std::string> journal;
    Listener a{"a", &journal}, b{"b", &journal};
    event.Subscribe(&a, &Listener::OnRaised);
    event.Subscribe(&a, &Listener::OnOther);
    event.Subscribe(&b, &Listener::OnRaised);
    event.Unsubscribe(&b, &Listener::OnOther);  // never subscribed: nothing changes
    event.Unsubscribe(&a, &Listener::OnRaised);
    event.Raise(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a-other:1", "b:1"}));
}

// An operation fixed when compiled is called in subscription order like the
// others and removed only by the same target and operation.
TEST(EventTest, AnOperationFixedWhenCompiledIsCalledAndRemovedByTargetAndOperation) {
    Engine::Event<int> event;
    std::vector<std::string> journal;
    Listener a{"a", &journal}, b{"b", &journal};
    event.Subscribe<&Listener::OnRaised>(&a);
    event.Subscribe(&b, &Listener::OnRaised);
    event.Subscribe<&Listener::OnOther>(&a);
    event.Raise(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1", "a-other:1"}));
    journal.clear();
    event.Unsubscribe<&Listener::OnRaised>(&b);  // never subscribed this way: nothing changes
    event.Unsubscribe<&Listener::OnRaised>(&a);
    event.Raise(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:2", "a-other:2"}));
    // What remains is b's OnRaised, subscribed with a pointer at run time, and a's OnOther.
    EXPECT_EQ(event.SubscriberCount(), 2u);
}

// A subscription made during a raise counts from the next raise; an
// unsubscription counts at once, since its target may be gone.
TEST(EventTest, SubscribingDuringARaiseCountsFromTheNextRaiseUnsubscribingAtOnce) {
    Engine::Event<int> event;
    std::vector<std::string> journal;
    Listener late{"late", &journal}, removed{"removed", &journal};
    // Only the address counts, as the key of the lambda; the value is not read.
    int keyTarget = 0;
    event.Subscribe(&keyTarget, [&](int value) {
        journal.push_back("first:" + std::to_string(value));
        // Restricted to the first raise, or the second would subscribe late once more.
        if (value == 1) {
            event.Subscribe(&late, &Listener::OnRaised);
            event.Unsubscribe(&removed, &Listener::OnRaised);
        }
    });
    event.Subscribe(&removed, &Listener::OnRaised);
    event.Raise(1);
    // removed was next in line but is skipped, and late has to wait, so the raise reaches one
    // subscriber.
    EXPECT_EQ(journal, (std::vector<std::string>{"first:1"}));
    EXPECT_EQ(event.SubscriberCount(), 2u);  // the first and the late one
    journal.clear();
    event.Raise(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:2", "late:2"}));
}

TEST(EventTest, ANestedRaiseSeesWhatWasSubscribedBeforeIt) {
    Engine::Event<int> event;
    std::vector<std::string> journal;
    Listener added{"added", &journal};
    int key = 0;
    event.Subscribe(&key, [&](int value) {
        journal.push_back("outer:" + std::to_string(value));
        // The nested raise passes 2, so this condition also ends the recursion.
        if (value == 1) {
            event.Subscribe(&added, &Listener::OnRaised);
            event.Raise(2);
        }
    });
    event.Raise(1);
    // added hears the inner raise, which began after its subscription, but not the outer one,
    // which began before: there is no "added:1".
    EXPECT_EQ(journal, (std::vector<std::string>{"outer:1", "outer:2", "added:2"}));
}

TEST(EventTest, LambdasAreRemovedByTheirKey) {
    Engine::Event<> event;
    int calls = 0;
    int keyA = 0, keyB = 0;
    event.Subscribe(&keyA, [&] { calls += 1; });
    event.Subscribe(&keyB, [&] { calls += 10; });
    event.Unsubscribe(&keyA);
    event.Raise();
    // The amounts differ so that the sum tells who ran: 1 would mean the wrong lambda was removed,
    // 11 that none was.
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(event.SubscriberCount(), 1u);
}

}  // namespace
