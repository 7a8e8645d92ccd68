/*
 * Creates the delegate agent on first request and returns that same object afterwards.
 */
#include "profile/AdStrategy.h"

ZorvicSDKDelegateAgent& AdStrategy::DelegateAgent() {
    if (!m_delegateAgent) m_delegateAgent = std::make_unique<ZorvicSDKDelegateAgent>();
    return *m_delegateAgent;
}
