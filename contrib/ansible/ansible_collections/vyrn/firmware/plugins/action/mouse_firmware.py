# -*- coding: utf-8 -*-
# Copyright: 2026 VYRN updater team
# All rights reserved; no licence to copy, change or pass on this file is granted (see LICENSE).
# Runs vyrn-update on the host through the host's own command module
# (ansible.builtin.command, or ansible.windows.win_command on Windows), so
# that one piece of Python, here on the controller, reads the tool's JSON for
# every kind of host.

from __future__ import absolute_import, division, print_function
__metaclass__ = type

import base64
import os
import subprocess

from ansible.errors import AnsibleActionFail
from ansible.plugins.action import ActionBase

from ..plugin_utils import vyrn_update

POSIX_EXECUTABLE = 'vyrn-update'
WINDOWS_EXECUTABLE = 'vyrn-update.exe'
WINDOWS_COMMAND = 'ansible.windows.win_command'
POSIX_COMMAND = 'ansible.builtin.command'
WINDOWS_SLURP = 'ansible.windows.win_slurp'
POSIX_SLURP = 'ansible.builtin.slurp'


def windows_command_line(argv):
    # The Win32 C runtime's quoting, which Qt's command line parser follows.
    return subprocess.list2cmdline(argv)


class ActionModule(ActionBase):
    TRANSFERS_FILES = False
    ARGUMENT_SPEC = vyrn_update.ARGUMENT_SPEC
    # Reads only: the info module.
    READ_ONLY = False

    def on_windows(self):
        return getattr(self._connection._shell, 'SHELL_FAMILY', '') == 'powershell'

    def run_tool(self, task_vars, executable, arguments):
        argv = [executable] + arguments
        if self.on_windows():
            module, module_args = WINDOWS_COMMAND, dict(_raw_params=windows_command_line(argv))
        else:
            module, module_args = POSIX_COMMAND, dict(argv=argv)
        # In check mode only info runs, which reads and never changes the
        # mouse: the command module must run it rather than pass over it.
        check_mode = self._task.check_mode
        self._task.check_mode = False
        try:
            answer = self._execute_module(module_name=module, module_args=module_args, task_vars=task_vars)
        finally:
            self._task.check_mode = check_mode
        # The command module fails every non-zero exit ("non-zero return code");
        # any other failure without output is one to start the tool.
        could_not_start = answer.get('failed') and not answer.get('stdout') and not str(
            answer.get('msg', '')).startswith('non-zero')
        if 'rc' not in answer or could_not_start:
            raise vyrn_update.tool_failed(dict(vyrn_update.new_result(), failed=True, changed=False,
                                               msg='could not run %s: %s' % (executable, answer.get('msg', ''))))
        return answer['rc'], answer.get('stdout', ''), answer.get('stderr', '')

    def refuse_time_limits(self, params):
        # An Ansible time limit ends the task, not the tool: a timeout leaves
        # the flash running unreported; an async kills it, even after the write.
        least = vyrn_update.minimum_time_limit(params)
        if self._task.async_val:
            raise AnsibleActionFail('async: this module waits for vyrn-update itself and cannot run in the '
                                    'background (an async limit shorter than an update, here %d s, would kill the '
                                    'tool while it writes the mouse); leave async out' % least)
        timeout = getattr(self._task, 'timeout', 0) or 0
        if params['state'] == 'updated' and not self._task.check_mode and 0 < timeout < least:
            raise AnsibleActionFail('timeout: %d s is shorter than an update can take with this wait_timeout (%d s); '
                                    'the update would go on unreported. Give at least %d s or leave timeout out'
                                    % (timeout, least, least))

    def fetch_log(self, result, params, task_vars):
        """The run's log (or what a killed run left of it) onto the controller,
        as dest/<host>/<its name>."""
        if not (params['fetch_logs'] and result.get('log_file')):
            return
        dest = params['fetch_dest'] or os.path.join(self._loader.get_basedir(), 'vyrn-logs')
        host = task_vars.get('inventory_hostname', 'host')
        # The name is the host's word: only its last part, and never . or ..
        name = result['log_file'].replace('\\', '/').rsplit('/', 1)[-1]
        if name in ('', '.', '..'):
            result.setdefault('warnings', []).append('the log %s has no file name to keep' % result['log_file'])
            return
        module = WINDOWS_SLURP if self.on_windows() else POSIX_SLURP
        answer = self._execute_module(module_name=module, module_args=dict(src=result['log_file']),
                                      task_vars=task_vars)
        if answer.get('failed') or 'content' not in answer:
            # A log that cannot come costs a warning, never the result.
            result.setdefault('warnings', []).append('the log %s could not be fetched: %s'
                                                     % (result['log_file'], answer.get('msg', '')))
            return
        local = os.path.join(dest, host, name)
        try:
            os.makedirs(os.path.dirname(local), exist_ok=True)
            with open(local, 'wb') as f:
                f.write(base64.b64decode(answer['content']))
        except (OSError, ValueError) as error:
            result.setdefault('warnings', []).append('the log %s could not be kept in %s: %s'
                                                     % (result['log_file'], local, error))
            return
        result['fetched_log'] = local

    def run(self, tmp=None, task_vars=None):
        self._supports_check_mode = True
        self._supports_async = True
        result = super(ActionModule, self).run(tmp, task_vars)
        del tmp
        task_vars = task_vars or {}
        validation, params = self.validate_argument_spec(argument_spec=self.ARGUMENT_SPEC)
        if self.READ_ONLY:
            params.update(state='inspected', force=False, when_absent='fail', when_busy='wait', wait_timeout=0,
                          fetch_logs=False, fetch_dest=None)
        problem = vyrn_update.check_arguments(params)
        if problem:
            raise AnsibleActionFail(problem)
        self.refuse_time_limits(params)
        executable = params['executable'] or (WINDOWS_EXECUTABLE if self.on_windows() else POSIX_EXECUTABLE)

        def run(arguments):
            return self.run_tool(task_vars, executable, arguments)

        try:
            if params['state'] == 'inspected':
                answer = vyrn_update.inspected(run, params)
            elif self._task.check_mode:
                answer = vyrn_update.checked(run, params)
                if self._task.diff and not answer.get('failed') and not answer.get('skipped'):
                    report = dict(mouse=answer.get('mouse', {}), image=answer.get('image', {}))
                    answer['diff'] = dict(before=vyrn_update.firmware_text(report),
                                          after=(vyrn_update.image_firmware_text(report) if answer['changed'] else
                                                 vyrn_update.firmware_text(report)))
            else:
                answer = vyrn_update.updated(run, params, diff=self._task.diff)
                self.fetch_log(answer, params, task_vars)
        except vyrn_update.tool_failed as ended:
            answer = ended.result
        finally:
            self._remove_tmp_path(self._connection._shell.tmpdir)
        result.update(answer)
        return result
