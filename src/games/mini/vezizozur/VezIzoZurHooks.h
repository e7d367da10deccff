#pragma once
/// Wires the ticket draw into the shell: no tile opens it, but while its screen exists and is hidden the overlay
/// queues the balance each draw leaves, and pausing the app hides a shown screen until the resume.

namespace orvex {

void registerVezIzoZur();

} // namespace orvex
