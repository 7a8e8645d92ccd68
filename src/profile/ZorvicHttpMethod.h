#pragma once

// The request methods of the server client; a request names its method by the member's name.
enum class ZorvicHttpMethod { GET = 0, POST = 1 };
