#include "io/write_fully.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

int writeFully(int descriptor, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t step = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (step > 0) {
            done += static_cast<std::size_t>(step);
        } else if (step < 0 && errno == EINTR) {
            continue;
        } else if (step < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A non-blocking output (a terminal or pipe some shells leave so) is full for now.
            pollfd ready{descriptor, POLLOUT, 0};
            ::poll(&ready, 1, -1);
        } else {
            return step < 0 ? errno : ENOSPC;
        }
    }
    return 0;
}
