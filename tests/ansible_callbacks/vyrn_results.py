# The tests' witness of a play: per host, the last result of a vyrn.firmware
# module (ok, changed, failed or skipped), as JSON in VYRN_RESULTS_DIR/<host>.
# The tree callback keeps the last task's result, which in a role is not
# the module's.

from __future__ import absolute_import, division, print_function
__metaclass__ = type

import json
import os

from ansible.plugins.callback import CallbackBase

DOCUMENTATION = '''
name: vyrn_results
type: aggregate
short_description: the vyrn.firmware modules' results per host, for the tests
description: Writes each host's last vyrn.firmware module result to VYRN_RESULTS_DIR/<host>.
'''


class CallbackModule(CallbackBase):
    CALLBACK_VERSION = 2.0
    CALLBACK_TYPE = 'aggregate'
    CALLBACK_NAME = 'vyrn_results'
    CALLBACK_NEEDS_ENABLED = True

    def keep(self, result, **how):
        if not result._task.action.startswith('vyrn.firmware.'):
            return
        # Callbacks get the result without failed and skipped: put them back.
        kept = dict(result._result, **how)
        with open(os.path.join(os.environ['VYRN_RESULTS_DIR'], result._host.get_name()), 'w') as f:
            json.dump(kept, f)

    def v2_runner_on_ok(self, result):
        self.keep(result)

    def v2_runner_on_skipped(self, result):
        self.keep(result, skipped=True)

    def v2_runner_on_failed(self, result, ignore_errors=False):
        self.keep(result, failed=True)
